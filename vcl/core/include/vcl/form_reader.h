// Reads a form description into an existing root component.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "vcl/class_registry.h"
#include "vcl/component.h"
#include "vcl/form_stream.h"

namespace vcl {

// Where a tree came from, which says how its source positions read: byte offsets into a
// binary stream, or lines and columns of a text description.
enum class TFormSource { Binary, Text };

// One problem of a description, for a reader that reports each one and goes on.
struct TReadProblem {
    std::size_t Position = 0;  // byte offset, or line for text
    std::size_t Column = 0;    // text only
    std::string Message;       // without the place: "Error reading Form1.Left of class TForm: ..."
};

class TReadProblems {
public:
    virtual void Report(const TReadProblem& problem) = 0;

protected:
    ~TReadProblems() = default;
};

// What a read for viewing did where the program's read fails, in the order it met them.
enum class TReadNoteKind {
    StoodIn,          // an object of a class the registry lacks, read into a stand-in
    LeftOut,          // an object of such a class left out, with all it holds
    UnknownProperty,  // a property its class does not have: passed over
    RefusedValue,     // a value the property refused: the property keeps what it had
    Problem,          // anything else the reader would raise for: the object or property is passed over
};

struct TReadNote {
    TReadNoteKind Kind = TReadNoteKind::Problem;
    const FormObject* Object = nullptr;      // the object concerned, in the tree being read
    const FormProperty* Property = nullptr;  // UnknownProperty, RefusedValue, and a Problem of one property
    std::string Path;                        // from the root: "Form1.Panel1.Label1"
    std::size_t Position = 0;                // byte offset, or line for text
    std::size_t Column = 0;                  // text only
    std::string Message;                     // the reader's words, for RefusedValue and Problem
};

// What a reader for viewing asks where the program's reader would fail. The stand-ins are
// the asker's: the reader knows no control.
class TReadLeniency {
public:
    // A component for `object`, whose class the registry lacks: new, owned by `owner`, not
    // named yet, to be placed in `parent` (which is `owner` at the top level of a root or an
    // inline object). nullptr leaves the object out with all it holds.
    virtual TComponent* CreateStandIn(const FormObject& object, TComponent& owner, TComponent& parent) = 0;
    virtual void Note(const TReadNote& note) = 0;

protected:
    ~TReadLeniency() = default;
};

struct TReadOptions {
    // When set, every problem goes here and the read goes on with the next property or object
    // (an object that cannot be created is passed over with what it holds); nothing is raised
    // for what the description says.
    TReadProblems* Problems = nullptr;
    // The root stands in for the stored class, which is not known here (a check of a program's
    // description without the program): the stored root class is not compared, and events
    // name no method of it.
    bool RootStandsIn = false;
    // When set (a viewer's read), nothing is raised for what the description says: a class the
    // registry lacks is the leniency's to stand in for or leave out; an unknown property, a
    // refused value and every other problem is noted and passed over; an inherited or inline
    // object whose ancestor is missing is created as new. The objects nested in an inline
    // object are owned by it, as the platform reads a frame placed on a form. Problems is not
    // asked then. Unset, as for the program's own descriptions, every problem is fatal.
    TReadLeniency* Leniency = nullptr;
};

class TFormReader {
public:
    // `source` names the description in error messages (the resource name).
    TFormReader(std::span<const std::uint8_t> stream, std::string_view source, const TClassRegistry& classes);
    // A tree read or parsed already; `source` names its file.
    TFormReader(const FormObject& tree, TFormSource kind, std::string_view source, const TClassRegistry& classes,
                TReadOptions options = {});

    // Checks that the stored root class is the root's or an ancestor's, takes the stored
    // name, applies the root's properties in stored order, creates each child (owned by the
    // root, placed inside the object it is nested in, bound to the root's published field of
    // its name), binds events to the root's published methods, then completes loading of
    // every component it touched.
    //
    // Raises EReadError, EClassNotFound or EComponentError, with the platform's words after
    // the place: the source, the stream offset (or file:line:column), the object path from
    // the root (MainForm.Panel1.Button1) and the property. A failed read leaves nothing half
    // done: what it created is destroyed (and its fields cleared), and every component it
    // touched has its loading state back as before. What stays is what was set on the
    // components it did not create (the root's name and properties), and, when Loaded() is
    // what raised, what Loaded() did to them (a realignment); every component's Loaded() runs
    // before the first failure goes on.
    void ReadRoot(TComponent& root);

private:
    class TState;
    std::span<const std::uint8_t> stream_;
    const FormObject* tree_ = nullptr;
    TFormSource kind_ = TFormSource::Binary;
    std::string_view source_;
    const TClassRegistry& classes_;
    TReadOptions options_;
};

}  // namespace vcl
