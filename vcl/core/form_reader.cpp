// The run-time form reader: turns the tree of a description into components.
// Order per object: create (owned by the root), name, published field, parent, properties,
// children; and Loaded() for every component once the whole description is in. A read that
// fails undoes itself (see TState::Undo), in Loaded() too, so callers may keep the root.
#include "vcl/form_reader.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "vcl/exception.h"
#include "vcl/name_rules.h"

namespace vcl {

namespace {

struct Place {
    std::size_t Position = 0;
    std::size_t Column = 0;
};

}  // namespace

class TFormReader::TState final : public TReadContext {
public:
    TState(TComponent& root, TFormSource kind, std::string_view source, const TClassRegistry& classes,
           const TReadOptions& options)
        : root_(root), kind_(kind), source_(source), classes_(classes), options_(options) {}

    void ReadRoot(const FormObject& object) {
        try {
            Read(object);
        } catch (...) {
            Undo();
            throw;
        }
        FinishLoading();
    }

    TNotifyEvent ResolveMethod(std::string_view name) const override {
        if (options_.RootStandsIn) {
            if (!IsIdentifier(name)) InvalidPropertyValue();
            return {};
        }
        const TMethodInfo* method = root_.ClassType().FindMethod(name);
        if (!method) throw EReadError(Format("Method %s not found in %s", {name, root_.ClassName()}));
        return TNotifyEvent{&root_, method->Code};
    }

private:
    struct Touched {
        TComponent* Component;
        TComponentState SavedState;
        bool Created;
        const TFieldInfo* Field;  // bound to it, when created here
    };

    void Read(const FormObject& object) {
        const std::string path = DisplayName(object);
        Attempt(PlaceOf(object), "Error reading " + path, [&] { CheckRootClass(object); });
        BeginLoading(root_, false, nullptr);
        Attempt(PlaceOf(object), "Error reading " + path, [&] { root_.SetName(object.Name); });
        ReadProperties(root_, object, path);
        root_.state_ &= static_cast<TComponentState>(~csReading);
        for (const FormObject& child : object.Children) ReadChild(child, root_, path);
    }

    void CheckRootClass(const FormObject& object) const {
        if (options_.RootStandsIn) return;
        for (const TClassInfo* info = &root_.ClassType(); info; info = info->Parent)
            if (SameText(info->Name, object.ClassName)) return;
        throw EReadError(Format("The description is of class %s, which is neither %s nor one of its ancestors",
                                {object.ClassName, root_.ClassName()}));
    }

    void ReadChild(const FormObject& object, TComponent& parent, const std::string& parent_path) {
        const std::string path = parent_path + "." + DisplayName(object);
        TComponent* component = nullptr;
        const bool created = Attempt(PlaceOf(object), "Error reading " + path, [&] { component = Create(object, parent); });
        if (!created) return;  // reported; what it holds is passed over
        ReadProperties(*component, object, path);
        component->state_ &= static_cast<TComponentState>(~csReading);
        for (const FormObject& child : object.Children) ReadChild(child, *component, path);
    }

    // The component of `object`, named, bound, loading and placed in `parent`; nothing of
    // it is left behind when a step fails.
    TComponent* Create(const FormObject& object, TComponent& parent) {
        TComponent* component = nullptr;
        if (object.Flags & ffInherited) {
            // Created by an ancestor's description, read earlier into the same root; never one
            // this read made or touched already.
            component = root_.FindComponent(object.Name);
            if (!component || IsTouched(component))
                throw EReadError(Format("Ancestor for '%s' not found", {object.Name}));
            BeginLoading(*component, false, nullptr);
        } else {
            const TClassInfo& info = classes_.Get(object.ClassName);
            component = info.Create(&root_);
            try {
                component->AfterConstruction();
                component->SetName(object.Name);
            } catch (...) {
                // Unnamed and unbound, it would only be a stray.
                delete component;
                throw;
            }
            // From here on Undo destroys it with the rest.
            BeginLoading(*component, true, nullptr);
            touched_.back().Field = BindField(*component, object);
        }
        component->SetParentComponent(&parent);
        return component;
    }

    const TFieldInfo* BindField(TComponent& component, const FormObject& object) {
        if (object.Name.empty()) return nullptr;
        const TFieldInfo* field = root_.ClassType().FindField(object.Name);
        if (field && !field->Assign(root_, &component))
            throw EReadError(
                Format("Field %s.%s cannot hold a %s", {root_.ClassName(), object.Name, component.ClassName()}));
        return field;
    }

    void BeginLoading(TComponent& component, bool created, const TFieldInfo* field) {
        touched_.push_back({&component, component.state_, created, field});
        component.state_ |= csLoading | csReading;
    }

    bool IsTouched(const TComponent* component) const {
        return std::any_of(touched_.begin(), touched_.end(),
                           [component](const Touched& entry) { return entry.Component == component; });
    }

    void ReadProperties(TComponent& component, const FormObject& object, const std::string& path) {
        for (const FormProperty& property : object.Properties) {
            const std::string what = "Error reading " + path + "." + property.Name + " of class " +
                                     std::string(component.ClassName());
            Attempt(PlaceOf(property), what, [&] { ApplyProperty(component, property); });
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

    // Runs `step`. A layer exception from it gets its place: reported (and the read goes on)
    // when problems are collected, otherwise raised again as the same kind, its message now
    // "<source>: <where>: <what>: <the platform's words>". True when the step succeeded.
    template <typename Step>
    bool Attempt(const Place& at, const std::string& what, Step&& step) {
        try {
            step();
            return true;
        } catch (Exception& error) {
            std::string message = what + ": " + error.Message();
            if (!options_.Problems) {
                error.SetMessage(Locate(at) + message);
                throw;
            }
            options_.Problems->Report({at.Position, at.Column, std::move(message)});
            return false;
        }
    }

    std::string Locate(const Place& at) const {
        std::string where(source_);
        if (kind_ == TFormSource::Text)
            where += ":" + std::to_string(at.Position) + ":" + std::to_string(at.Column) + ": ";
        else
            where += ": offset " + std::to_string(at.Position) + ": ";
        return where;
    }

    static Place PlaceOf(const FormObject& object) { return {object.SourcePosition, object.SourceColumn}; }
    static Place PlaceOf(const FormProperty& property) { return {property.SourcePosition, property.SourceColumn}; }

    static std::string DisplayName(const FormObject& object) {
        return object.Name.empty() ? "<" + object.ClassName + ">" : object.Name;
    }

    void FinishLoading() {
        std::exception_ptr first_failure;
        for (const Touched& entry : touched_) {
            try {
                entry.Component->Loaded();
            } catch (...) {
                if (!first_failure) first_failure = std::current_exception();
            }
        }
        // Loaded() is where a class clears csLoading; the flags go whatever an override did.
        for (const Touched& entry : touched_)
            entry.Component->state_ &= static_cast<TComponentState>(~(csLoading | csReading));
        if (!first_failure) return;
        // A read that fails at its last step fails as a whole, like one that fails earlier.
        Undo();
        std::rethrow_exception(first_failure);
    }

    // What a failed read leaves: the components it created are destroyed, newest first (a
    // container destroys what it holds, and the newest are innermost), their fields cleared;
    // the ones it found (the root, an ancestor's) get back the state they had before.
    void Undo() noexcept {
        for (auto entry = touched_.rbegin(); entry != touched_.rend(); ++entry) {
            if (!entry->Created) {
                entry->Component->state_ = entry->SavedState;
                continue;
            }
            if (entry->Field) entry->Field->Assign(root_, nullptr);
            delete entry->Component;
        }
        touched_.clear();
    }

    TComponent& root_;
    TFormSource kind_;
    std::string_view source_;
    const TClassRegistry& classes_;
    const TReadOptions& options_;
    std::vector<Touched> touched_;
};

TFormReader::TFormReader(std::span<const std::uint8_t> stream, std::string_view source,
                         const TClassRegistry& classes)
    : stream_(stream), source_(source), classes_(classes) {}

TFormReader::TFormReader(const FormObject& tree, TFormSource kind, std::string_view source,
                         const TClassRegistry& classes, TReadOptions options)
    : tree_(&tree), kind_(kind), source_(source), classes_(classes), options_(options) {}

void TFormReader::ReadRoot(TComponent& root) {
    FormObject read;
    if (!tree_) read = ReadBinaryForm(stream_, source_);
    TState state(root, kind_, source_, classes_, options_);
    state.ReadRoot(tree_ ? *tree_ : read);
}

}  // namespace vcl
