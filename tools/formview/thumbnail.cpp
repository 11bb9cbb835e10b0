#include "thumbnail.h"

#include "output_file.h"
#include "vcl/qt_thumbnail.h"
#include "view.h"

namespace formview {

int RenderThumbnail(const DescriptionChain& chain, const Arguments& arguments) {
    const View view = MakeView(chain);
    view.Form->Show();
    tools::ReplaceIfChanged(*arguments.Png, vcl::RenderThumbnailToPng(*view.Form, *arguments.Thumbnail));
    return 0;
}

}  // namespace formview
