/*
 * Constructs the layer's exceptions, raises EAbort, and fills message patterns by a small
 * substitution of %s, %d and %%.
 */
#include "vcl/exception.h"

namespace vcl {

Exception::Exception(std::string message, int help_context)
    : message_(std::move(message)), help_context_(help_context) {}

void Abort() { throw EAbort(std::string(SOperationAborted)); }

std::string Format(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    std::string result;
    result.reserve(pattern.size());
    auto next = arguments.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size()) {
            const char kind = pattern[i + 1];
            if (kind == '%') {
                result += '%';
                ++i;
                continue;
            }
            // Both %s and %d take the next argument as text; once the arguments run out, or for
            // any other letter, the directive is copied as written: Format("%d%%", {"5"}) gives
            // "5%".
            if ((kind == 's' || kind == 'd') && next != arguments.end()) {
                result += *next++;
                ++i;
                continue;
            }
        }
        result += c;
    }
    return result;
}

}  // namespace vcl
