#!/usr/bin/env bash
# The title screen in colour (light grey on blue inside a frame on red, the prompt
# blinking, the block letters), and the same screens in monochrome under NO_COLOR, with
# the field being edited in reverse video so that it still stands out.
. "$(dirname "$0")/lib.sh" "$@"

ESC=$'\e'
# The SGR parameters in force at the first occurrence of TEXT on a row of capture-pane -e.
attrs_before() {
  local text=$1
  e2e_screen -e | grep -F -- "$text" | head -1 | awk -v t="$text" '{ print substr($0, 1, index($0, t) - 1) }'
}

e2e_start
e2e_wait_running
e2e_wait_for "Press Any Key to Continue"
colour=$(e2e_screen -e)
grep -qF "${ESC}[44m" <<<"$colour" || e2e_fail "no blue background on the title screen"
grep -qF "${ESC}[41m" <<<"$colour" || e2e_fail "no red frame on the title screen"
grep -qF "${ESC}[37m" <<<"$colour" || e2e_fail "no light grey text on the title screen"
grep -q "${ESC}\[5m" <<<"$colour" || e2e_fail "the prompt does not blink"
grep -qF "█" <<<"$colour" || e2e_fail "no block letters"
before=$(attrs_before "Reverse Indicator Shaft Alignment")
[[ "$before" == *"${ESC}[44m"* ]] || e2e_fail "the title is not on blue"

# Bright white on blue in the title line of the next screen: the bright colour, not bold.
e2e_send Enter
e2e_wait_for "Project Information"
grep -qF "${ESC}[97m" <<<"$(e2e_screen -e)" || e2e_fail "bright white is not shown as the bright colour"

# Monochrome.
E2E_ENV=(NO_COLOR=1)
e2e_start
e2e_wait_running
e2e_wait_for "Press Any Key to Continue"
mono=$(e2e_screen -e)
if grep -qE "${ESC}\[(3[0-7]|4[0-7]|9[0-7]|38;|48;)" <<<"$mono"; then e2e_fail "colours under NO_COLOR"; fi
grep -q "${ESC}\[5m" <<<"$mono" || e2e_fail "the prompt does not blink in monochrome"
e2e_send Enter
e2e_wait_for "Project Information"
mono=$(e2e_screen -e)
if grep -qE "${ESC}\[(3[0-7]|4[0-7]|9[0-7]|38;|48;)" <<<"$mono"; then e2e_fail "colours under NO_COLOR"; fi
grep -q "${ESC}\[7m" <<<"$mono" || e2e_fail "the field being edited is not in reverse video"
grep -q "${ESC}\[1m" <<<"$mono" || e2e_fail "bright white is not bold in monochrome"
e2e_pass
