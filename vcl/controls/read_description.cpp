/*
 * Fills a root component from its description. An installed source handles the whole read when
 * present; otherwise the RCDATA resource named after the class is parsed against the standard
 * class table.
 */
#include "vcl/read_description.h"

#include "vcl/form_reader.h"
#include "vcl/resources.h"
#include "vcl/standard_classes.h"

namespace vcl {

namespace {
TDescriptionSource* installed_source = nullptr;
}  // namespace

template <>
TDescriptionSource*& THookSlot<TDescriptionSource*>::Installed() noexcept { return installed_source; }

void ReadDescription(TComponent& root, const TClassInfo& info) {
    if (installed_source) return installed_source->ReadDescription(root, info);
    const auto stream = LoadResource(RT_RCDATA, info.Name);
    TFormReader(stream, info.Name, StandardClasses()).ReadRoot(root);
}

}  // namespace vcl
