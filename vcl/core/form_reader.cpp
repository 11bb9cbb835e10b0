// The run-time form reader: turns the tree of a binary description into components.
// Order per object: create (owned by the root), name, published field, parent, properties,
// children; and Loaded() for every component once the whole description is in.
#include "vcl/form_reader.h"

#include <vector>

#include "vcl/exception.h"
#include "vcl/form_stream.h"

namespace vcl {

class TFormReader::TState final : public TReadContext {
public:
    TState(TComponent& root, std::string_view source, const TClassRegistry& classes)
        : root_(root), source_(source), classes_(classes) {}

    void ReadRoot(const FormObject& object) {
        BeginLoading(root_);
        root_.SetName(object.Name);
        ReadProperties(root_, root_, object);
        root_.state_ &= static_cast<TComponentState>(~csReading);
        for (const FormObject& child : object.Children) ReadChild(child, root_);
        for (TComponent* component : loading_) component->Loaded();
    }

    TNotifyEvent ResolveMethod(std::string_view name) const override {
        const TMethodInfo* method = root_.ClassType().FindMethod(name);
        if (!method) throw EReadError(Format("Method %s not found in %s", {name, root_.ClassName()}));
        return TNotifyEvent{&root_, method->Code};
    }

private:
    void BeginLoading(TComponent& component) {
        component.state_ |= csLoading | csReading;
        loading_.push_back(&component);
    }

    void ReadChild(const FormObject& object, TComponent& parent) {
        TComponent* component = nullptr;
        if (object.Flags & ffInherited) {
            // Created by an ancestor's description, read earlier into the same root.
            component = root_.FindComponent(object.Name);
            if (!component)
                throw EReadError(Format("%s: ancestor for '%s' not found", {source_, object.Name}));
        } else {
            const TClassInfo& info = classes_.Get(object.ClassName);
            component = info.Create(&root_);
            try {
                component->AfterConstruction();
                component->SetName(object.Name);
                BindField(*component, object);
            } catch (...) {
                // Unnamed and unbound, it would only be a stray; what was read before stays.
                delete component;
                throw;
            }
        }
        BeginLoading(*component);
        component->SetParentComponent(&parent);
        ReadProperties(*component, *component, object);
        component->state_ &= static_cast<TComponentState>(~csReading);
        for (const FormObject& child : object.Children) ReadChild(child, *component);
    }

    void BindField(TComponent& component, const FormObject& object) {
        if (object.Name.empty()) return;
        const TFieldInfo* field = root_.ClassType().FindField(object.Name);
        if (field && !field->Assign(root_, &component))
            throw EReadError(Format("%s: field %s.%s cannot hold a %s",
                                    {source_, root_.ClassName(), object.Name, component.ClassName()}));
    }

    void ReadProperties(TComponent& component, TPersistent& instance, const FormObject& object) {
        for (const FormProperty& property : object.Properties) {
            try {
                ApplyProperty(instance, property);
            } catch (const EReadError& error) {
                throw EReadError(Format("%s: Error reading %s.%s of class %s: %s",
                                        {source_, DisplayName(component, object), property.Name,
                                         component.ClassName(), error.Message()}));
            }
        }
    }

    void ApplyProperty(TPersistent& instance, const FormProperty& property) {
        // Dotted names walk into sub-objects: "Font.Name" sets Name on the Font.
        TPersistent* target = &instance;
        std::string_view path = property.Name;
        for (;;) {
            const std::size_t dot = path.find('.');
            const std::string_view segment = path.substr(0, dot);
            const TPropertyInfo* info = target->ClassType().FindProperty(segment);
            if (!info) throw EReadError("Property does not exist");
            if (dot == std::string_view::npos) {
                if (info->Kind == TPropertyKind::Object) InvalidPropertyValue();
                info->Set(*target, *info, property.Value, *this);
                return;
            }
            if (info->Kind != TPropertyKind::Object) throw EReadError("Property does not exist");
            target = info->SubObject(*target);
            path.remove_prefix(dot + 1);
        }
    }

    static std::string DisplayName(const TComponent& component, const FormObject& object) {
        return object.Name.empty() ? std::string(component.ClassName()) : object.Name;
    }

    TComponent& root_;
    std::string_view source_;
    const TClassRegistry& classes_;
    std::vector<TComponent*> loading_;
};

TFormReader::TFormReader(std::span<const std::uint8_t> stream, std::string_view source,
                         const TClassRegistry& classes)
    : stream_(stream), source_(source), classes_(classes) {}

void TFormReader::ReadRoot(TComponent& root) {
    const FormObject tree = ReadBinaryForm(stream_, source_);
    TState state(root, source_, classes_);
    state.ReadRoot(tree);
}

}  // namespace vcl
