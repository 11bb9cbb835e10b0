// The layer's exception family. Every failure the layer reports is one of these, carrying
// the platform's own message text.
#pragma once

#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>

namespace vcl {

class Exception : public std::exception {
public:
    explicit Exception(std::string message, int help_context = 0);

    const std::string& Message() const noexcept { return message_; }
    void SetMessage(std::string message) { message_ = std::move(message); }
    int HelpContext() const noexcept { return help_context_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
    int help_context_;
};

// The "silent" exception: unwinds like any other, but the application never reports it.
class EAbort : public Exception { using Exception::Exception; };
class EListError : public Exception { using Exception::Exception; };
class EResNotFound : public Exception { using Exception::Exception; };
class EComponentError : public Exception { using Exception::Exception; };
class EInvalidOperation : public Exception { using Exception::Exception; };
class EFilerError : public Exception { using Exception::Exception; };
class EReadError : public EFilerError { using EFilerError::EFilerError; };
class EClassNotFound : public EFilerError { using EFilerError::EFilerError; };
// A fault in a text form description.
class EParserError : public Exception { using Exception::Exception; };
// A code page the system does not know.
class EEncodingError : public Exception { using Exception::Exception; };

// Raises EAbort with the platform's "Operation aborted".
[[noreturn]] void Abort();

// The platform's message texts.
inline constexpr std::string_view SListIndexError = "List index out of bounds (%d)";
inline constexpr std::string_view SResNotFound = "Resource %s not found";
inline constexpr std::string_view SDuplicateName = "A component named %s already exists";
inline constexpr std::string_view SInvalidName = "'%s' is not a valid component name";
inline constexpr std::string_view SClassNotFound = "Class %s not found";
inline constexpr std::string_view SOperationAborted = "Operation aborted";
inline constexpr std::string_view SControlParentSetToSelf = "A control cannot have itself as its parent";

// Replaces each %s or %d in `pattern` by the next argument, in order; "%%" is a literal %.
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> arguments);

}  // namespace vcl
