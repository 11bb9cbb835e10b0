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

    // What a step is about: where a failure is placed, and what a lenient read notes for it.
    struct Concern {
        const FormObject* Object;
        const FormProperty* Property;
        const std::string& Path;
    };

    void Read(const FormObject& object) {
        const std::string path = DisplayName(object);
        const Concern concern{&object, nullptr, path};
        Attempt(concern, "Error reading " + path, [&] { CheckRootClass(object); });
        BeginLoading(root_, false, nullptr);
        Attempt(concern, "Error reading " + path, [&] { root_.SetName(object.Name); });
        ReadProperties(root_, object, path);
        root_.state_ &= static_cast<TComponentState>(~csReading);
        for (const FormObject& child : object.Children) ReadChild(child, root_, root_, path);
    }

    void CheckRootClass(const FormObject& object) const {
        if (options_.RootStandsIn) return;
        for (const TClassInfo* info = &root_.ClassType(); info; info = info->Parent)
            if (SameText(info->Name, object.ClassName)) return;
        throw EReadError(Format("The description is of class %s, which is neither %s nor one of its ancestors",
                                {object.ClassName, root_.ClassName()}));
    }

    // `owner` owns what is created here: the root, or for a lenient read the inline object
    // (a frame placed on the form) that the object is nested in.
    void ReadChild(const FormObject& object, TComponent& parent, TComponent& owner, const std::string& parent_path) {
        const std::string path = parent_path + "." + DisplayName(object);
        TComponent* component = nullptr;
        const bool created = Attempt({&object, nullptr, path}, "Error reading " + path,
                                     [&] { component = Create(object, parent, owner, path); });
        if (!created) return;  // reported; what it holds is passed over
        if (!component) {      // left out by the leniency, with what it holds
            NoteLeftOut(object, path);
            return;
        }
        ReadProperties(*component, object, path);
        component->state_ &= static_cast<TComponentState>(~csReading);
        // A frame placed on a form owns what it holds; an ancestor's frame is found again by
        // that, since a text description says "inherited" for it and no longer "inline".
        const bool holds_its_own = (object.Flags & ffInline) || component->ComponentCount() > 0;
        TComponent& inner_owner = options_.Leniency && holds_its_own ? *component : owner;
        for (const FormObject& child : object.Children) ReadChild(child, *component, inner_owner, path);
    }

    // The component of `object`, named, bound, loading and placed in `parent`; nothing of
    // it is left behind when a step fails. nullptr when a lenient read leaves it out.
    TComponent* Create(const FormObject& object, TComponent& parent, TComponent& owner, const std::string& path) {
        TComponent* component = nullptr;
        if (object.Flags & ffInherited) {
            // Created by an ancestor's description, read earlier into the same root; never one
            // this read made or touched already.
            component = owner.FindComponent(object.Name);
            if (!component || IsTouched(component)) {
                const std::string missing = Format("Ancestor for '%s' not found", {object.Name});
                if (!options_.Leniency) throw EReadError(missing);
                // Shown as if the object were new: what the ancestor would have set is missing.
                Note({TReadNoteKind::Problem, &object, nullptr, path, object.SourcePosition, object.SourceColumn,
                      "Error reading " + path + ": " + missing});
                component = nullptr;
            } else {
                BeginLoading(*component, false, nullptr);
            }
        }
        if (!component) {
            component = NewComponent(object, parent, owner, path);
            if (!component) return nullptr;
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
            if (&owner == &root_) touched_.back().Field = BindField(*component, object);
        }
        component->SetParentComponent(&parent);
        return component;
    }

    // A new component of the stored class; for a lenient read, of a class the registry lacks,
    // what the leniency stands in for it with (nullptr: left out).
    TComponent* NewComponent(const FormObject& object, TComponent& parent, TComponent& owner,
                             const std::string& path) {
        if (!options_.Leniency) return classes_.Get(object.ClassName).Create(&owner);
        if (const TClassInfo* info = classes_.Find(object.ClassName); info && info->Create) return info->Create(&owner);
        TComponent* stand_in = options_.Leniency->CreateStandIn(object, owner, parent);
        if (stand_in)
            Note({TReadNoteKind::StoodIn, &object, nullptr, path, object.SourcePosition, object.SourceColumn, {}});
        return stand_in;
    }

    void NoteLeftOut(const FormObject& object, const std::string& path) {
        Note({TReadNoteKind::LeftOut, &object, nullptr, path, object.SourcePosition, object.SourceColumn, {}});
        for (const FormObject& child : object.Children) NoteLeftOut(child, path + "." + DisplayName(child));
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
            if (options_.Leniency)
                ApplyLeniently(component, object, property, path, what);
            else
                Attempt({&object, &property, path}, what, [&] { ApplyProperty(component, property); });
        }
    }

    // The property a stored (dotted) name sets, and the object it sets it on; no Info when
    // the class has none of that name. Dotted names walk into sub-objects: "Font.Name" sets
    // Name on the Font.
    struct Resolved {
        TPersistent* Target = nullptr;
        const TPropertyInfo* Info = nullptr;
    };

    static Resolved Resolve(TPersistent& instance, std::string_view path) {
        TPersistent* target = &instance;
        for (;;) {
            const std::size_t dot = path.find('.');
            const TPropertyInfo* info = target->ClassType().FindProperty(path.substr(0, dot));
            if (!info) return {};
            if (dot == std::string_view::npos) return {target, info};
            if (info->Kind != TPropertyKind::Object) return {};
            target = info->SubObject(*target);
            path.remove_prefix(dot + 1);
        }
    }

    void ApplyProperty(TPersistent& instance, const FormProperty& property) {
        const Resolved resolved = Resolve(instance, property.Name);
        if (!resolved.Info) throw EReadError("Property does not exist");
        Set(resolved, property);
    }

    void Set(const Resolved& resolved, const FormProperty& property) {
        if (resolved.Info->Kind == TPropertyKind::Object) InvalidPropertyValue();
        resolved.Info->Set(*resolved.Target, *resolved.Info, property.Value, *this);
    }

    // A viewer's read of one property: one it does not have or a value it refuses is noted,
    // and the component keeps what it had. The setters convert the whole value before they
    // set anything, so a refused value leaves no part of itself behind.
    void ApplyLeniently(TPersistent& instance, const FormObject& object, const FormProperty& property,
                        const std::string& path, const std::string& what) {
        const Resolved resolved = Resolve(instance, property.Name);
        if (!resolved.Info) {
            Note({TReadNoteKind::UnknownProperty, &object, &property, path, property.SourcePosition,
                  property.SourceColumn, {}});
            return;
        }
        try {
            Set(resolved, property);
        } catch (const Exception& error) {
            Note({TReadNoteKind::RefusedValue, &object, &property, path, property.SourcePosition,
                  property.SourceColumn, what + ": " + error.Message()});
        }
    }

    void Note(const TReadNote& note) { options_.Leniency->Note(note); }

    // Runs `step`. A layer exception from it gets its place: noted (a lenient read) or
    // reported (problems collected), and the read goes on; otherwise raised again as the same
    // kind, its message now "<source>: <where>: <what>: <the platform's words>". True when the
    // step succeeded.
    template <typename Step>
    bool Attempt(const Concern& concern, const std::string& what, Step&& step) {
        try {
            step();
            return true;
        } catch (Exception& error) {
            const Place at = concern.Property ? PlaceOf(*concern.Property) : PlaceOf(*concern.Object);
            std::string message = what + ": " + error.Message();
            if (options_.Leniency) {
                Note({TReadNoteKind::Problem, concern.Object, concern.Property, concern.Path, at.Position, at.Column,
                      std::move(message)});
                return false;
            }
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
