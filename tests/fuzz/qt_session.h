// Qt for the binding target: one application object for the whole run, made at the first
// input, and the way back to its start state after each input, so that what one input leaves
// behind is neither a cause of the next one's findings nor memory that LeakSanitizer must
// tell from a leak.
#pragma once

namespace fuzz {

// Makes the platform (Qt's offscreen one) and the application object, once. An exception that
// reaches the application object from a handler is a finding: no stored value and no user
// action should make the binding or the model raise.
void NeedQtSession();

// After an input: every top-level widget gone (a peer's widget still alive is a finding),
// deferred deletions done, the clipboard and the selection emptied, Qt's pixmap cache
// emptied.
void ReturnToStartState();

}  // namespace fuzz
