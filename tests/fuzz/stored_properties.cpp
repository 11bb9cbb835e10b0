#include "stored_properties.h"

#include <algorithm>
#include <memory>

#include "vcl/forms.h"
#include "vcl/stdctrls.h"
#include "vcl/extctrls.h"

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

template <typename Class>
TStoredClass Stored(bool root, std::unique_ptr<vcl::TComponent> instance) {
    TStoredClass stored{&Class::ClassInfo, root, {}};
    CollectProperties(*instance, "", stored.Properties);
    return stored;
}

}  // namespace

std::vector<TStoredClass> StoredClasses() {
    std::vector<TStoredClass> classes;
    classes.push_back(Stored<vcl::TForm>(true, std::make_unique<vcl::TForm>(nullptr, 0)));
    classes.push_back(Stored<vcl::TFrame>(true, std::make_unique<vcl::TFrame>(nullptr)));
    classes.push_back(Stored<vcl::TPanel>(true, std::make_unique<vcl::TPanel>(nullptr)));
    classes.push_back(Stored<vcl::TButton>(false, std::make_unique<vcl::TButton>(nullptr)));
    classes.push_back(Stored<vcl::TMemo>(false, std::make_unique<vcl::TMemo>(nullptr)));
    return classes;
}

}  // namespace fuzz
