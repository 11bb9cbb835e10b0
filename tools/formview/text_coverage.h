// --report's notes on text the installed fonts cannot show: every caption, text, hint and
// line that the descriptions store, against the font of the component that shows it.
#pragma once

#include <vector>

#include "description_layers.h"
#include "view.h"

namespace formview {

// Whether any text the chain shows goes beyond ASCII, which every font covers: only then are
// the fonts asked, and only then does a report need the display binding.
bool ShowsTextBeyondAscii(const DescriptionChain& chain);

// Appends a note, at the text's place, for each stored text of `view` with characters no
// installed font shows in its component's font ("Form1.Label1.Caption (TLabel): no installed
// font shows ..."). Needs the platform.
void NoteTextWithoutGlyphs(const DescriptionChain& chain, View& view);

}  // namespace formview
