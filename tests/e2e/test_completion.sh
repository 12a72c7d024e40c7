#!/usr/bin/env bash
# Bash completion: in a bash that has loaded completion/korva, the options, job files
# (*.korva and folders), paper sizes, and printer destinations (cups:NAME from what CUPS
# knows, here a stand-in lpstat), each with the option's value given after a blank or an
# =; and in an interactive bash in tmux, Tab itself completes a CUPS name after the colon
# and a job file.
. "$(dirname "$0")/lib.sh" "$@"

script=$(cd "$(dirname "$0")/../.." && pwd)/completion/korva
[ -f "$script" ] || e2e_fail "no completion script at $script"
mkdir -p "$E2E_DIR/bin" "$E2E_DIR/work/jobs"
cat >"$E2E_DIR/bin/lpstat" <<'SH'
#!/bin/sh
[ "$1" = -e ] && printf 'office_laser\nplant-floor\n'
SH
chmod +x "$E2E_DIR/bin/lpstat"
ln -s "$E2E_KORVA" "$E2E_DIR/bin/korva"
touch "$E2E_DIR/work/pump7.korva" "$E2E_DIR/work/pump8.korva" "$E2E_DIR/work/notes.txt" "$E2E_DIR/work/pdf-report.pdf"

# Each case: the command line up to the cursor, then what the completion offers, sorted,
# one "|" after each.
PATH="$E2E_DIR/bin:$PATH" bash --norc --noprofile -s "$script" "$E2E_DIR/work" >"$E2E_DIR/cases" 2>&1 <<'SH' ||
set -u
. "$1"
cd "$2"
complete -p korva | grep -q -- '-F _korva korva$' || { echo "korva has no completion"; exit 1; }
# What bash gives the function: the line split at blanks and at = and :.
offered() {
  local line=$1 split
  split=${line//=/ = }
  split=${split//:/ : }
  read -ra COMP_WORDS <<<"$split"
  case $line in *' ' | *= | *:) COMP_WORDS+=("") ;; esac
  COMP_LINE=$line COMP_POINT=${#line} COMP_CWORD=$((${#COMP_WORDS[@]} - 1)) COMPREPLY=()
  _korva korva "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "$line" "$(printf '%s|' "${COMPREPLY[@]}" | tr '|' '\n' | sort | tr '\n' '|')"
}
offered "korva --pr"
offered "korva --v"
offered "korva --job "
offered "korva --job p"
offered "korva --history=pump8"
offered "korva --paper "
offered "korva --paper=a"
offered "korva --printer "
offered "korva --printer cups:"
offered "korva --printer cups:o"
offered "korva --printer=cups:pl"
offered "korva --printer pdf"
offered "korva --print p"
offered "korva --u"
offered "korva --units "
offered "korva --units=m"
offered "korva --m"
offered "korva --method "
offered "korva --method=r"
SH
  e2e_fail "the completion script failed: $(cat "$E2E_DIR/cases")"

expect() {
  local got
  got=$(grep -A1 -xF -- "$1" "$E2E_DIR/cases" | sed -n 2p)
  [ "$got" = "$2" ] || e2e_fail "'$1' offers '$got', not '$2'"
}
expect "korva --pr" "--print|--printer|"
expect "korva --v" "--version|"
expect "korva --job " "jobs|pump7.korva|pump8.korva|"
expect "korva --job p" "pump7.korva|pump8.korva|"
expect "korva --history=pump8" "pump8.korva|"
expect "korva --paper " "a4|letter|"
expect "korva --paper=a" "a4|"
expect "korva --printer cups:" "office_laser|plant-floor|"
expect "korva --printer cups:o" "office_laser|"
expect "korva --printer=cups:pl" "plant-floor|"
expect "korva --printer pdf" "pdf-report.pdf|"
expect "korva --print p" "pump7.korva|pump8.korva|"
expect "korva --u" "--units|"
expect "korva --units " "inch|mm|"
expect "korva --units=m" "mm|"
expect "korva --m" "--method|"
expect "korva --method " "reverse|rim-face|"
expect "korva --method=r" "reverse|rim-face|"
# Every option --help names is offered.
options=$("$E2E_KORVA" --help | grep -oE -- '^  --[a-z-]+' | tr -d ' ' | sort -u)
for option in $options; do
  grep -qxF -- "$option" <(PATH="$E2E_DIR/bin:$PATH" bash --norc --noprofile -c '. "$1"; COMP_LINE="korva --" COMP_POINT=8 COMPREPLY=(); _korva korva -- korva; printf "%s\n" "${COMPREPLY[@]}"' _ "$script") ||
    e2e_fail "completion does not offer $option"
done
"$E2E_KORVA" --help | grep -qE -- "--units.*inch.*mm" || e2e_fail "--help does not name both units: $("$E2E_KORVA" --help)"
printers=$(grep -A1 -xF -- "korva --printer " "$E2E_DIR/cases" | sed -n 2p)
for offer in "cups|" "cups:|" "notes.txt|" "pump7.korva|"; do
  case $printers in *"$offer"*) ;; *) e2e_fail "--printer offers $printers: no $offer" ;; esac
done

# ---- Tab in an interactive bash ---------------------------------------------------------
cat >"$E2E_DIR/bashrc" <<SH
PS1='\$ '
PATH=$(printf '%q' "$E2E_DIR/bin"):\$PATH
. $(printf '%q' "$script")
cd $(printf '%q' "$E2E_DIR/work")
SH
e2e_tmux new-session -d -s "$E2E_TARGET" -x 80 -y 25 "bash --noprofile --rcfile $(printf '%q' "$E2E_DIR/bashrc") -i"
e2e_wait_for '$'
e2e_type "korva --printer cups:off"
e2e_send Tab
e2e_wait_for "korva --printer cups:office_laser"
e2e_send C-u
e2e_type "korva --job pump7"
e2e_send Tab
e2e_wait_for "korva --job pump7.korva"
e2e_tmux kill-session -t "$E2E_TARGET"

# ---- CUPS names that the shell would read as commands or patterns ----------------------
# A queue name is anyone's to choose: each candidate is inserted quoted, so Enter runs
# nothing of it and globs nothing. Here korva is a function that shows its arguments.
mkdir -p "$E2E_DIR/hostile"
cat >"$E2E_DIR/hostile/lpstat" <<'SH'
#!/bin/sh
[ "$1" = -e ] && printf '%s\n' 'semi;touch${IFS}FILE' '*' 'two words'
SH
chmod +x "$E2E_DIR/hostile/lpstat"
PATH="$E2E_DIR/hostile:$PATH" bash --norc --noprofile -s "$script" "$E2E_DIR/work" >"$E2E_DIR/hostile-cases" 2>&1 <<'SH' ||
. "$1"
cd "$2"
COMP_LINE="korva --printer cups:" COMP_POINT=21 COMP_WORDS=(korva --printer cups :) COMP_CWORD=3 COMPREPLY=()
_korva korva "" ":"
printf '%s\n' "${COMPREPLY[@]}" | sort
SH
  e2e_fail "the completion script failed: $(cat "$E2E_DIR/hostile-cases")"
[ "$(tr '\n' '|' <"$E2E_DIR/hostile-cases")" = '\*|semi\;touch\$\{IFS\}FILE|two\ words|' ] ||
  e2e_fail "hostile CUPS names are offered as $(tr '\n' '|' <"$E2E_DIR/hostile-cases")"
cat >"$E2E_DIR/hostile-bashrc" <<SH
PS1='\$ '
PATH=$(printf '%q' "$E2E_DIR/hostile"):\$PATH
. $(printf '%q' "$script")
cd $(printf '%q' "$E2E_DIR/work")
korva() { printf '<%s>' "\$@"; echo; }
SH
e2e_tmux new-session -d -s "$E2E_TARGET" -x 80 -y 25 "bash --noprofile --rcfile $(printf '%q' "$E2E_DIR/hostile-bashrc") -i"
e2e_wait_for '$'
e2e_type "korva --printer cups:se"
e2e_send Tab
e2e_wait_for 'cups:semi\;touch\$\{IFS\}FILE'
e2e_send Enter
e2e_wait_for '<--printer><cups:semi;touch${IFS}FILE>'
[ ! -e "$E2E_DIR/work/FILE" ] || e2e_fail "Enter after completing a CUPS name ran touch"
e2e_pass
