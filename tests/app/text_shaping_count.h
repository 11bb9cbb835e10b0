// How often Qt has shaped a run of text since the test program started: each call into the
// text shaper, counted on its way there. A layout that is itemised and shaped again shows here.
#pragma once

namespace app_test {

long TextShapingCalls();

}  // namespace app_test
