#include "vcl/design_loader.h"

#include <cstdint>

#include "vcl/custom_form.h"
#include "vcl/exception.h"
#include "vcl/read_description.h"

namespace vcl {

TDesignLoader::TDesignLoader(TComponent* root, const TClassInfo& info) {
    auto* form = dynamic_cast<TCustomForm*>(root);
    if (form && form->created_new_) return;
    ReadDescription(*root, info);
    CheckFieldsBound(*root, info);
    if (form && form->old_create_order_) form->DoCreate();
}

void TDesignLoader::CheckFieldsBound(TComponent& root, const TClassInfo& info) const {
    // Members are laid out in the order they are declared, so a field that lies after the
    // loader is constructed, and emptied, only after the read. Its value is not read here.
    const auto loader_address = reinterpret_cast<std::uintptr_t>(this);
    for (const TFieldInfo& field : info.Fields) {
        TComponent* component = root.FindComponent(field.Name);
        if (!component) continue;
        if (reinterpret_cast<std::uintptr_t>(field.Address(root)) > loader_address)
            throw EReadError(Format("%s: field %s.%s is declared after VCL_DESIGNED_CLASS, so its initialiser "
                                    "would empty it after the description is read; declare it before",
                                    {info.Name, info.Name, field.Name}));
        if (field.Held(root) != component)
            throw EReadError(Format("%s: field %s.%s does not hold the component named %s",
                                    {info.Name, info.Name, field.Name, component->Name()}));
    }
}

}  // namespace vcl
