#include "vcl/read_description.h"

#include "vcl/form_reader.h"
#include "vcl/resources.h"
#include "vcl/standard_classes.h"

namespace vcl {

void ReadDescription(TComponent& root, const TClassInfo& info) {
    const auto stream = LoadResource(RT_RCDATA, info.Name);
    TFormReader(stream, info.Name, StandardClasses()).ReadRoot(root);
}

}  // namespace vcl
