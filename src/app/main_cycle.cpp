#include "app/main_cycle.h"

#include "app/title_line.h"
#include "compute/compute_pass.h"
#include "forms/actual_readings_screen.h"
#include "forms/desired_readings_screen.h"
#include "forms/dimensions_screen.h"
#include "forms/growth_and_sag_screen.h"
#include "forms/project_info_screen.h"
#include "forms/rim_face_readings_screen.h"
#include "job/fault.h"
#include "job/job.h"
#include "job/job_keeper.h"
#include "job/program.h"
#include "job/shown_pass.h"
#include "results/horizontal_results_screen.h"
#include "results/vertical_results_screen.h"
#include "screen/window.h"
#include "validate/validate_job.h"

namespace korva {

namespace {

// From the dimensions screen to the end of the pass.
void DimensionsToResults(Program& program) {
  AlignmentJob& job = program.state.job;
  DimensionsScreen(program);
  if (CriterionOf(job.alignmentCriteria) == Criterion::kDesiredReadings) {
    DesiredReadingsScreen(program);
  } else {
    GrowthAndSagScreen(program);
  }
  if (job.method == JobMethod::rimFace) {
    RimFaceReadingsScreen(program);
  } else {
    ActualReadingsScreen(program);
  }
  ValidateJob(program);
  ComputePass(job);
  const AlignmentResults results = job.results;
  // A foot lock or a planned move belongs to the pass it was made on.
  job.passTools = 0;
  NotePassComplete(program);
  const ShownPassScope shown(program.state);  // what F2 clears from here on is the next pass's
  VerticalResultsScreen(program, results);
  HorizontalResultsScreen(program, results);
}

}  // namespace

void MainCycle(Program& program) {
  for (;;) {
    // The previous pass's title window.
    if (WindowLevel() > 0) CloseWindow();
    ShowTitleLine(program.state.programName, program.state.programTitle);
    ProjectInfoScreen(program);

    // An input error lands here and the pass goes on at the dimensions screen: the throw
    // has unwound the abandoned steps, so the loop does not grow.
    for (bool passDone = false; !passDone;) {
      try {
        const WindowScope scope;  // whatever the abandoned steps left open above the title
        DimensionsToResults(program);
        passDone = true;
        // The pass's soft-foot checks, its result screens' included, are over: the next
        // check is the next pass's first.
        program.state.job.softFootChecks = 0;
      } catch (const DimensionsTransfer&) {
      }
    }
  }
}

}  // namespace korva
