// formview --png OUT --thumbnail SIZE FILE: the picture a file manager shows of a form.
#pragma once

#include "arguments.h"
#include "description_layers.h"

namespace formview {

// Renders the chain's view to the PNG file OUT, scaled down to fit SIZE by SIZE. The caller
// has made the platform and the application (offscreen).
int RenderThumbnail(const DescriptionChain& chain, const Arguments& arguments);

}  // namespace formview
