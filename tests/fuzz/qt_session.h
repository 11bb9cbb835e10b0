// Qt for the binding target: one application object for the whole run, made at the first
// input, and the way back to its start state after each input, so that what one input leaves
// behind is neither a cause of the next one's findings nor memory that LeakSanitizer must
// tell from a leak.
//
// What stays from input to input, because Qt offers no way to drop it: the font database and
// its font engines (one for each font an input asks for, kept by Qt's font cache until they
// have gone unused for a while), fontconfig's answers behind them, the factories the binding
// installs once, and the global thread pool's threads, which the raster engine's large fills
// use (all of them started with the session and kept). Each is filled once per font or per
// process, not per input: run again, an input adds nothing, and that second run is the one
// libFuzzer's leak check counts.
#pragma once

namespace fuzz {

// Makes the platform (Qt's offscreen one) and the application object, once. An exception that
// reaches the application object from a handler is a finding: no stored value and no user
// action should make the binding or the model raise. The run's windows are shown to Qt but
// never to the platform, and Qt paints none of them by itself: whoever looks at a window
// renders it.
void NeedQtSession();

// After an input: every top-level widget gone (a peer's widget still alive is a finding),
// deferred deletions done, the thread pool's finished tasks deleted, the clipboard and the
// selection emptied. (Qt's pixmap cache, which
// would keep a name for every input, is off for the whole run.)
void ReturnToStartState();

}  // namespace fuzz
