#include "stored_properties.h"

#include <algorithm>
#include <memory>

#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/standard_classes.h"

namespace fuzz {

namespace {

// `info` and its ancestors, the oldest first, as their properties stand in a description.
std::vector<const vcl::TClassInfo*> Lineage(const vcl::TClassInfo& info) {
    std::vector<const vcl::TClassInfo*> lineage;
    for (const vcl::TClassInfo* at = &info; at; at = at->Parent) lineage.push_back(at);
    std::reverse(lineage.begin(), lineage.end());
    return lineage;
}

// An Object property's own properties are found on an instance: the tables name its getter,
// not its class.
void CollectProperties(vcl::TPersistent& instance, const std::string& prefix, std::vector<TStoredProperty>& into) {
    for (const vcl::TClassInfo* info : Lineage(instance.ClassType()))
        for (const vcl::TPropertyInfo& property : info->Properties) {
            // Overridden further down, or not published by the instance's class.
            if (instance.ClassType().FindProperty(property.Name) != &property) continue;
            const std::string name = prefix + std::string(property.Name);
            if (property.Kind == vcl::TPropertyKind::Object) {
                if (vcl::TPersistent* sub_object = property.SubObject(instance))
                    CollectProperties(*sub_object, name + ".", into);
            } else {
                into.push_back({name, &property});
            }
        }
}

TStoredClass Stored(const vcl::TClassInfo& info, bool root, std::unique_ptr<vcl::TComponent> instance) {
    TStoredClass stored{&info, root, {}};
    CollectProperties(*instance, "", stored.Properties);
    return stored;
}

}  // namespace

std::vector<TStoredClass> StoredClasses() {
    std::vector<TStoredClass> classes;
    // The form and the frame are no classes a description creates by name, only roots it is
    // read into.
    classes.push_back(Stored(vcl::TForm::ClassInfo, true, std::make_unique<vcl::TForm>(nullptr, 0)));
    classes.push_back(Stored(vcl::TFrame::ClassInfo, true, std::make_unique<vcl::TFrame>(nullptr)));
    vcl::StandardClasses().ForEachClass([&](const vcl::TClassInfo& info) {
        if (!info.Create) return;
        const bool root = &info == &vcl::TPanel::ClassInfo;
        classes.push_back(Stored(info, root, std::unique_ptr<vcl::TComponent>(info.Create(nullptr))));
    });
    return classes;
}

}  // namespace fuzz
