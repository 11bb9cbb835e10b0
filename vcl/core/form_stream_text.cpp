// Parses the text form of a form description: first the lexer (characters to tokens, with
// every literal decoded), then the parser (tokens to the tree). The syntax, as WriteTextForm
// writes it:
//   object|inherited|inline|inherited inline [Name:] Class [[position]]  properties children  end
//   Names are identifiers by the one rule for names (letters beyond ASCII in UTF-8 allowed).
//   Name.Sub = value, where a value is one of
//     12  -5  $FF                 integers (64-bit; $ is hexadecimal, up to 16 digits, two's complement)
//     1.5  -2.5E-3  1E10          extended floats; a suffix picks another kind:
//                                 s single, f double, d date (days since 1899-12-30), c currency
//     'it''s'#13#10'x' + 'y'      quoted parts and #code points (decimal or #$hex, surrogate pairs
//                                 combine), concatenated directly or joined by +
//     alClient  True  False  nil  Null   identifiers (dotted allowed) and the four constants (Null
//                                 only as a property's value: the binary stream ends a list with it)
//     [fsBold, fsItalic]  ( v v ) { 0A1B }  < item Prop = v end item [3] ... end >
// Keywords are case-insensitive; `end`, `object`, `item`... followed by '=' are property names.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string>
#include <type_traits>

#include "form_stream_events.h"
#include "form_stream_kinds.h"
#include "form_text_syntax.h"
#include "unicode_text.h"
#include "vcl/exception.h"
#include "vcl/form_stream.h"

namespace vcl {
namespace {

// A 1-based place in the text. Column counts characters rather than bytes, because Advance skips
// UTF-8 continuation bytes when it counts.
struct SourceLocation {
    std::size_t Line = 1;
    std::size_t Column = 1;
};

// EndOfFile is the default kind, so a Token that Next returns untouched at the end of the text is
// already an end-of-file token. A Symbol is always one character of "=:[](),<>+".
enum class TokenKind { EndOfFile, Identifier, Integer, Float, String, Binary, Symbol };

struct Token {
    TokenKind Kind = TokenKind::EndOfFile;
    SourceLocation Where;
    std::string Spelling;  // as written, for identifiers, numbers and symbols
    FormValue Value;       // the decoded literal, for numbers, strings and binary data
};

// The value of each byte as a hex digit, -1 for the rest: binary data reads a digit per table look-up.
constexpr std::array<std::int8_t, 256> HexDigitValues = [] {
    // Built at compile time, so LexBinary's fast path costs one array look-up per digit instead of
    // a call.
    std::array<std::int8_t, 256> values{};
    for (int c = 0; c < 256; ++c) values[c] = static_cast<std::int8_t>(AsciiHexDigitValue(static_cast<char>(c)));
    return values;
}();

// Only these four count as blanks. Any other control character reaching Next fails as an
// unexpected character.
bool IsWhitespace(char c) noexcept { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Printable ASCII from '!' to '~' comes back quoted, such as 'x'. Anything else, the space
// included, is decoded as UTF-8 and shown as U+ with at least four uppercase hex digits: 0xE9
// gives "U+00E9". A malformed sequence gives "invalid UTF-8".
std::string DescribeCharacter(std::string_view text, std::size_t position) {
    const unsigned char c = static_cast<unsigned char>(text[position]);
    if (c > ' ' && c < 0x7F) return std::string{'\'', static_cast<char>(c), '\''};
    const detail::DecodedCodePoint decoded = detail::DecodeUtf8(text, position);
    if (decoded.Length == 0) return "invalid UTF-8";
    char digits[8];
    // A code point up to U+10FFFF needs at most six hex digits, which fits the eight-byte buffer.
    const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<std::uint32_t>(decoded.Value), 16).ptr;
    std::string code(digits, end);
    for (char& digit : code) digit = AsciiToUpper(digit);
    return "U+" + std::string(code.size() < 4 ? 4 - code.size() : 0, '0') + code;
}

// Reads a float the way the C library does, but in the "C" locale whatever the program's.
// Only needed for extended denormals, which std::from_chars reports as out of range.
long double ParseLongDoubleInCLocale(const std::string& text) {
    // The locale is made once, on the first call, and then kept for every later call.
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtold_l(text.c_str(), nullptr, c_locale);
}

// Used for every float kind except currency. The spelling has no suffix, and its sign and exponent
// have already been checked by LexNumber.
template <typename Float>
std::optional<Float> ParseFloat(std::string_view spelling) {
    // std::from_chars accepts a leading '-' but not a '+', so the '+' is dropped first.
    if (spelling.front() == '+') spelling.remove_prefix(1);
    Float value{};
    const auto [end, error] = std::from_chars(spelling.data(), spelling.data() + spelling.size(), value);
    // Success also needs the whole spelling to be used up.
    if (error == std::errc{} && end == spelling.data() + spelling.size()) return value;
    // Only extended values get the retry. A result that is still infinite or zero, that is a real
    // overflow or underflow, is reported as nullopt, which LexNumber turns into "float out of
    // range".
    if constexpr (std::is_same_v<Float, long double>) {
        if (error == std::errc::result_out_of_range) {
            const long double retried = ParseLongDoubleInCLocale(std::string(spelling));
            if (std::isfinite(retried) && retried != 0) return retried;
        }
    }
    return std::nullopt;
}

enum class CurrencyError { None, OutOfRange, TooPrecise };

// Currency is exact: the decimal spelling is scaled by 10^4 without passing through a float.
CurrencyError ParseCurrency(std::string_view spelling, std::int64_t& amount) {
    // Works on the decimal digits as text. It gathers every digit, tracks where the point falls,
    // shifts the point by the exponent and then by 4, and drops leading zeros. It fails when a
    // nonzero digit would stay after the point. Example "1.5E2": digits "15", point 1, exponent
    // gives 3, scaling gives 7. Padding gives "1500000", the amount 150 × 10^4.
    bool negative = false;
    std::size_t position = 0;
    // A leading sign is optional and only decides whether the result is negated.
    if (spelling[position] == '+' || spelling[position] == '-') negative = spelling[position++] == '-';
    std::string digits;
    std::int64_t point = 0;  // how many of `digits` stand before the decimal point
    // Digits before the point are counted into `point`. The digits after it are appended to
    // `digits` without being counted.
    for (; position < spelling.size() && IsAsciiDigit(spelling[position]); ++position, ++point) digits += spelling[position];
    if (position < spelling.size() && spelling[position] == '.')
        for (++position; position < spelling.size() && IsAsciiDigit(spelling[position]); ++position)
            digits += spelling[position];
    // LexNumber passes only digits, a point and an exponent, so anything left here starts with the
    // 'e' or 'E' of the exponent.
    if (position < spelling.size()) {  // the exponent
        ++position;
        bool negative_exponent = false;
        if (spelling[position] == '+' || spelling[position] == '-') negative_exponent = spelling[position++] == '-';
        std::int64_t exponent = 0;
        for (; position < spelling.size(); ++position)
            exponent = std::min<std::int64_t>(exponent * 10 + (spelling[position] - '0'), 1'000'000);
        point += negative_exponent ? -exponent : exponent;
    }
    // Multiplying by 10^4 moves the point four places right, so the stored integer counts
    // ten-thousandths.
    point += 4;
    const std::size_t first_significant = digits.find_first_not_of('0');
    // All zeros, such as "0.0", "-0" or "0E99", is exactly zero whatever the exponent.
    if (first_significant == std::string::npos) {
        amount = 0;
        return CurrencyError::None;
    }
    // Each leading zero dropped also moves the point one place left.
    point -= static_cast<std::int64_t>(first_significant);
    digits.erase(0, first_significant);
    const std::size_t last_significant = digits.find_last_not_of('0');
    // The point must stand past the last nonzero digit, or a fraction of a ten-thousandth would be
    // lost. For "0.00001", digits "000001" with point 1+4=5 become "1" with point 0. Since 0 ≤ 0,
    // the result is TooPrecise.
    if (point <= static_cast<std::int64_t>(last_significant)) return CurrencyError::TooPrecise;
    // More than 19 integer digits can never fit, because the largest int64 has 19 digits.
    if (point > 19) return CurrencyError::OutOfRange;
    // Pads with zeros up to the integer length, or drops trailing zeros that lie past the point.
    digits.resize(static_cast<std::size_t>(point), '0');
    // A negative amount may reach 2^63, the magnitude of the most negative int64. A positive one
    // stops at 2^63 − 1.
    const std::uint64_t limit = negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1;
    std::uint64_t magnitude = 0;
    for (const char digit : digits) {
        const auto value = static_cast<std::uint64_t>(digit - '0');
        // Checks before multiplying that magnitude × 10 + value stays within the limit, so the
        // unsigned sum never wraps.
        if (magnitude > (limit - value) / 10) return CurrencyError::OutOfRange;
        magnitude = magnitude * 10 + value;
    }
    // Negating in unsigned arithmetic lets a magnitude of 2^63 become the most negative int64.
    amount = negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
    return CurrencyError::None;
}

// An on-demand tokenizer over text it only views, so the caller's text and file name must outlive
// it. Each Next skips blanks and returns one token, and a repeated call at the end keeps returning
// EndOfFile. Every error throws EParserError prefixed with "file:line:column:".
class TextFormLexer {
public:
    TextFormLexer(std::string_view text, std::string_view file) : text_(text), file_(file) {
        // A UTF-8 byte-order mark is skipped without going through Advance, so the first real
        // character still sits at column 1.
        if (text_.starts_with("\xEF\xBB\xBF")) position_ = 3;
    }

    [[noreturn]] void Fail(SourceLocation where, std::string_view message) const {
        throw EParserError(Format("%s:%d:%d: %s", {file_, std::to_string(where.Line),
                                                   std::to_string(where.Column), message}));
    }

    // The tests run in a fixed order, identifiers first. A sign starts a number only when a digit
    // follows at once. So a lone '+' between string parts stays a symbol, while a '-' followed by
    // anything else is an unexpected character.
    Token Next() {
        while (!AtEnd() && IsWhitespace(Current())) Advance();
        Token token;
        token.Where = Here();
        if (AtEnd()) return token;
        const char c = Current();
        if (IdentifierCharacterAt(position_, IdentifierPosition::Start)) return LexIdentifier(std::move(token));
        if (IsAsciiDigit(c) || c == '$' || ((c == '-' || c == '+') && IsAsciiDigit(At(position_ + 1))))
            return LexNumber(std::move(token));
        if (c == '\'' || c == '#') return LexString(std::move(token));
        if (c == '{') return LexBinary(std::move(token));
        if (std::string_view("=:[](),<>+").find(c) != std::string_view::npos) {
            token.Kind = TokenKind::Symbol;
            token.Spelling = c;
            Advance();
            return token;
        }
        Fail(token.Where, "unexpected character " + DescribeCharacter(text_, position_));
    }

private:
    bool AtEnd() const noexcept { return position_ >= text_.size(); }
    char Current() const noexcept { return text_[position_]; }
    // Past the end this returns '\0', which is neither a digit, a '.' nor a sign. Look-ahead tests
    // therefore need no bounds check of their own.
    char At(std::size_t position) const noexcept { return position < text_.size() ? text_[position] : '\0'; }
    SourceLocation Here() const noexcept { return {line_, column_}; }

    // Every consumed byte passes through here, except the digit pairs LexBinary takes in bulk,
    // whose column it updates itself. A '\r' counts as a column, and only '\n' starts a new line.
    void Advance() noexcept {
        const char c = text_[position_++];
        if (c == '\n') {
            ++line_;
            column_ = 1;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++column_;  // continuation bytes belong to the character already counted
        }
    }

    // Takes a noexcept predicate such as IsAsciiDigit or IsAsciiHexDigit.
    void AdvanceWhile(bool (*belongs)(char) noexcept) {
        while (!AtEnd() && belongs(Current())) Advance();
    }

    void AdvanceBytes(std::size_t count) noexcept {
        for (std::size_t i = 0; i < count; ++i) Advance();
    }

    enum class IdentifierPosition { Start, Part };

    // Whether the character at `position` (UTF-8) may stand at that place of an identifier.
    bool IdentifierCharacterAt(std::size_t position, IdentifierPosition where) const noexcept {
        // Past the end, or on malformed UTF-8, the answer is false. ASCII bytes are tested
        // directly without decoding.
        if (position >= text_.size()) return false;
        const char byte = text_[position];
        const bool start = where == IdentifierPosition::Start;
        if (static_cast<unsigned char>(byte) < 0x80)
            return start ? IsAsciiIdentifierStart(byte) : IsAsciiIdentifierPart(byte);
        const detail::DecodedCodePoint decoded = detail::DecodeUtf8(text_, position);
        return decoded.Length != 0 && (start ? IsIdentifierStart(decoded.Value) : IsIdentifierPart(decoded.Value));
    }

    // Whether an identifier character or a '.' follows: a number must not run into either.
    bool RunsOnAt(std::size_t position) const noexcept {
        // Used after a number has been read, to reject spellings such as "12px", "$FFx" or
        // "1.2.3".
        return At(position) == '.' || IdentifierCharacterAt(position, IdentifierPosition::Part);
    }

    // Used only to widen an error message over the whole bad word. RunsOnAt has already checked
    // that the bytes decode, so every step moves at least one byte.
    void SkipIdentifierCharactersAndDots() noexcept {
        while (RunsOnAt(position_)) AdvanceBytes(At(position_) == '.' ? 1 : detail::DecodeUtf8(text_, position_).Length);
    }

    // A '.' joins the name only when an identifier character that may start a name follows it.
    // "Font.Style" is one token, but in "Font." the dot is left behind and fails as an unexpected
    // character. The 255-byte limit applies to the whole dotted spelling.
    Token LexIdentifier(Token token) {
        const std::size_t start = position_;
        for (;;) {
            AdvanceBytes(IdentifierLength(text_.substr(position_)));
            if (AtEnd() || Current() != '.' || !IdentifierCharacterAt(position_ + 1, IdentifierPosition::Start)) break;
            Advance();
        }
        token.Kind = TokenKind::Identifier;
        token.Spelling = text_.substr(start, position_ - start);
        if (token.Spelling.size() > detail::MaxShortStringLength)
            Fail(token.Where, "name longer than " + std::to_string(detail::MaxShortStringLength) + " bytes");
        return token;
    }

    // A '$' number is unsigned hexadecimal read as 64 bits. Leading zeros do not count toward the
    // 16-digit limit. "$FFFFFFFFFFFFFFFF" gives −1, and a '$' followed by no digit, or by letters
    // such as "$FG", is invalid.
    Token LexNumber(Token token) {
        const std::size_t start = position_;
        // Skips the rest of the word so that the message quotes all of it, then throws.
        const auto invalid = [&] {
            SkipIdentifierCharactersAndDots();
            Fail(token.Where, "invalid number '" + std::string(text_.substr(start, position_ - start)) + "'");
        };
        if (Current() == '$') {
            Advance();
            const std::size_t digits_start = position_;
            AdvanceWhile(IsAsciiHexDigit);
            if (position_ == digits_start || RunsOnAt(position_)) invalid();
            std::string_view digits = text_.substr(digits_start, position_ - digits_start);
            // An all-zero run such as "$000" has no nonzero digit, so every digit is removed and
            // the value is 0.
            digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
            if (digits.size() > 16) Fail(token.Where, "integer out of range");
            std::uint64_t bits = 0;
            for (const char digit : digits) bits = (bits << 4) | static_cast<std::uint64_t>(AsciiHexDigitValue(digit));
            return IntegerToken(std::move(token), start, static_cast<std::int64_t>(bits));
        }
        // The decimal path, where the sign was already checked by Next to be followed by a digit.
        if (Current() == '-' || Current() == '+') Advance();
        AdvanceWhile(IsAsciiDigit);
        bool is_float = false;
        // A point must be followed by a digit, so "1." and "1.e5" are invalid.
        if (!AtEnd() && Current() == '.') {
            Advance();
            if (AtEnd() || !IsAsciiDigit(Current())) invalid();
            AdvanceWhile(IsAsciiDigit);
            is_float = true;
        }
        // An exponent needs a digit, optionally after one sign: "1E5" and "1e-3" are accepted,
        // while "1e" and "1e+" are invalid.
        if (!AtEnd() && (Current() == 'e' || Current() == 'E')) {
            const char after = At(position_ + 1);
            const bool signed_exponent = (after == '+' || after == '-') && IsAsciiDigit(At(position_ + 2));
            if (!IsAsciiDigit(after) && !signed_exponent) invalid();
            Advance();
            if (signed_exponent) Advance();
            AdvanceWhile(IsAsciiDigit);
            is_float = true;
        }
        // The spelling is fixed before the suffix is taken, so the float parsers never see the
        // suffix letter.
        const std::string_view spelling = text_.substr(start, position_ - start);
        std::optional<TValueType> suffix;
        // The next character is tried as a suffix only when nothing joins it afterwards. In "1.5s"
        // the 's' picks single, but in "1.5sx" no suffix is taken and the following check rejects
        // the word. A suffix also turns an integer spelling into a float token: "2c" is the
        // currency amount 20000.
        if (!AtEnd() && !RunsOnAt(position_ + 1)) suffix = detail::FloatTypeForSuffix(Current());
        if (suffix) Advance();
        if (RunsOnAt(position_)) invalid();
        // Integers must fit int64. "-9223372036854775808" is accepted, while "9223372036854775808"
        // is out of range.
        if (!suffix && !is_float) {
            std::int64_t value = 0;
            const std::string_view digits = spelling.front() == '+' ? spelling.substr(1) : spelling;
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
            if (error != std::errc{} || end != digits.data() + digits.size()) Fail(token.Where, "integer out of range");
            return IntegerToken(std::move(token), start, value);
        }
        // Spelling keeps the suffix, while `spelling` here lacks it.
        token.Kind = TokenKind::Float;
        token.Spelling = text_.substr(start, position_ - start);
        token.Value.Type = suffix.value_or(TValueType::vaExtended);
        std::optional<long double> number;
        // Currency is stored exactly in Integer, as the amount times 10^4. The other kinds are
        // parsed at their own precision (single as float, double and date as double, extended as
        // long double) and then kept in Number.
        switch (token.Value.Type) {
        case TValueType::vaCurrency:
            switch (ParseCurrency(spelling, token.Value.Integer)) {
            case CurrencyError::None: return token;
            case CurrencyError::TooPrecise: Fail(token.Where, "currency has more than 4 decimal places");
            case CurrencyError::OutOfRange: Fail(token.Where, "currency out of range");
            }
            break;
        case TValueType::vaSingle: number = ParseFloat<float>(spelling); break;
        case TValueType::vaDouble:
        case TValueType::vaDate: number = ParseFloat<double>(spelling); break;
        default: number = ParseFloat<long double>(spelling); break;
        }
        if (!number) Fail(token.Where, "float out of range");
        token.Value.Number = *number;
        return token;
    }

    // The kind is the narrowest that holds the value. 100 gives vaInt8, 200 gives vaInt16, and
    // "$FFFFFFFF", which is 4294967295 and above the int32 range, gives vaInt64.
    Token IntegerToken(Token token, std::size_t start, std::int64_t value) {
        token.Kind = TokenKind::Integer;
        token.Spelling = text_.substr(start, position_ - start);
        token.Value.Type = detail::NarrowestIntegerType(value);
        token.Value.Integer = value;
        return token;
    }

    // `#` and a decimal or `$`-hexadecimal code point; values past U+10FFFF are capped so the
    // check below sees them.
    char32_t LexCharacterCode(SourceLocation where) {
        // Steps past the '#'. AsciiHexDigitValue also gives 0–9 for the decimal digits. Capping at
        // MaxCodePoint + 1 keeps the char32_t from wrapping over a long digit run, such as
        // "#99999999999".
        Advance();
        const bool hexadecimal = !AtEnd() && Current() == '$';
        if (hexadecimal) Advance();
        const std::size_t digits_start = position_;
        char32_t code = 0;
        for (; !AtEnd() && (hexadecimal ? IsAsciiHexDigit(Current()) : IsAsciiDigit(Current())); Advance()) {
            const auto digit = static_cast<char32_t>(AsciiHexDigitValue(Current()));
            code = std::min<char32_t>(code * (hexadecimal ? 16 : 10) + digit, detail::MaxCodePoint + 1);
        }
        if (position_ == digits_start) Fail(where, "expected a character code after '#'");
        if (code > detail::MaxCodePoint) Fail(where, "character code out of range");
        return code;
    }

    // A doubled quote is one literal quote: 'it''s' gives it's. A string may not cross a line end.
    // Other characters are checked as UTF-8 and copied unchanged, and an unterminated string is
    // reported at its opening quote.
    void LexQuoted(std::string& text) {
        const SourceLocation opening = Here();
        Advance();
        for (;;) {
            if (AtEnd() || Current() == '\n' || Current() == '\r') Fail(opening, "unterminated string");
            if (Current() == '\'') {
                Advance();
                if (AtEnd() || Current() != '\'') return;
                text += '\'';
                Advance();
                continue;
            }
            const detail::DecodedCodePoint decoded = detail::DecodeUtf8(text_, position_);
            if (decoded.Length == 0) Fail(Here(), "invalid UTF-8 in a string");
            text.append(text_.substr(position_, decoded.Length));
            for (std::size_t i = 0; i < decoded.Length; ++i) Advance();
        }
    }

    // Parts join only when directly adjacent, as in 'a'#13#10'b'. Any blank ends the token, and
    // the parser's '+' joins what follows. A high surrogate must be followed at once by a '#' low
    // surrogate: #$D83D#$DE00 gives U+1F600. A lone low surrogate, or a high one with no '#' after
    // it, is rejected.
    Token LexString(Token token) {
        token.Kind = TokenKind::String;
        std::string& text = token.Value.Text;
        while (!AtEnd() && (Current() == '\'' || Current() == '#')) {
            if (Current() == '\'') {
                LexQuoted(text);
                continue;
            }
            const SourceLocation where = Here();
            char32_t code = LexCharacterCode(where);
            if (detail::IsHighSurrogate(code) && !AtEnd() && Current() == '#') {
                const char32_t low = LexCharacterCode(Here());
                if (!detail::IsLowSurrogate(low)) Fail(where, "unpaired surrogate in a character code");
                code = detail::CombineSurrogates(code, low);
            } else if (detail::IsSurrogate(code)) {
                Fail(where, "unpaired surrogate in a character code");
            }
            detail::AppendUtf8(text, code);
        }
        // The kind follows the decoded text. ParseValue recomputes it after any '+' joins.
        token.Value.Type = detail::StringTypeFor(text);
        return token;
    }

    // Between the braces, blanks may appear anywhere, even between the two digits of one byte, as
    // in "A 1" for 0xA1. A digit left without a partner at '}' fails.
    Token LexBinary(Token token) {
        token.Kind = TokenKind::Binary;
        token.Value.Type = TValueType::vaBinary;
        Advance();
        std::string& bytes = token.Value.Text;
        // Pictures make up most of a large description: size the buffer once and take whole
        // pairs of digits at a time.
        if (const std::size_t close = text_.find('}', position_); close != std::string_view::npos)
            bytes.reserve((close - position_) / 2);
        int high_nibble = -1;
        for (;;) {
            if (AtEnd()) Fail(token.Where, "unterminated binary data");
            const char c = Current();
            if (c == '}') break;
            if (high_nibble < 0) {
                // A run of digit pairs on one line: no line or continuation byte to count.
                const std::size_t run_start = position_;
                // Stops at the first pair holding a non-digit, or when fewer than two characters
                // remain.
                for (; position_ + 1 < text_.size(); position_ += 2) {
                    const int high = HexDigitValues[static_cast<unsigned char>(text_[position_])];
                    const int low = HexDigitValues[static_cast<unsigned char>(text_[position_ + 1])];
                    // Both values are −1 or 0–15, so the OR is negative only when one of them is
                    // not a digit.
                    if ((high | low) < 0) break;
                    bytes += static_cast<char>((high << 4) | low);
                }
                // The run holds only ASCII hex digits, with no line end or continuation byte, so
                // the column moves by the byte count.
                column_ += position_ - run_start;
                // When no whole pair was taken, the current character is a blank, the '}', a lone
                // digit or an invalid byte, and it is handled one at a time below.
                if (position_ != run_start) continue;
            }
            if (IsAsciiHexDigit(c)) {
                if (high_nibble < 0) {
                    high_nibble = AsciiHexDigitValue(c);
                } else {
                    bytes += static_cast<char>((high_nibble << 4) | AsciiHexDigitValue(c));
                    high_nibble = -1;
                }
            } else if (!IsWhitespace(c)) {
                Fail(Here(), "invalid character " + DescribeCharacter(text_, position_) + " in binary data");
            }
            Advance();
        }
        if (high_nibble >= 0) Fail(Here(), "odd number of hex digits in binary data");
        // Consumes the '}'.
        Advance();
        return token;
    }

    std::string_view text_;
    std::string_view file_;
    std::size_t position_ = 0;
    std::size_t line_ = 1;
    std::size_t column_ = 1;
};

// Recursive descent with one token of look-ahead: current_ and an optional lookahead_ that
// PeekNext fills. Events reach the sink as soon as each part is parsed. An error throws partway
// through, and the sink may then have seen BeginObject calls with no matching EndObject.
class TextFormParser {
public:
    // The first token is read at construction, which relies on lexer_ being declared before
    // current_. A lexing error in that token throws from the constructor.
    TextFormParser(std::string_view text, std::string_view file, detail::FormObjectSink& sink)
        : lexer_(text, file), current_(lexer_.Next()), sink_(sink) {}

    // Exactly one root object at depth 1, with nothing but blanks after its 'end'.
    void ParseRoot() {
        if (!IsObjectKeyword(current_)) Expected("'object', 'inherited' or 'inline'");
        ParseObject(1);
        if (current_.Kind != TokenKind::EndOfFile)
            lexer_.Fail(current_.Where, "expected end of file but found " + Describe(current_));
    }

private:
    // A token taken by PeekNext is consumed before the lexer is asked for a new one.
    void Advance() {
        if (lookahead_) {
            current_ = std::move(*lookahead_);
            lookahead_.reset();
        } else {
            current_ = lexer_.Next();
        }
    }

    // The reference is valid only until the next Advance.
    const Token& PeekNext() {
        if (!lookahead_) lookahead_ = lexer_.Next();
        return *lookahead_;
    }

    static bool IsSymbol(const Token& token, char symbol) {
        return token.Kind == TokenKind::Symbol && token.Spelling[0] == symbol;
    }

    static bool IsKeyword(const Token& token, std::string_view keyword) {
        // ASCII case-insensitive, so "END", "End" and "end" all match.
        return token.Kind == TokenKind::Identifier && SameTextAscii(token.Spelling, keyword);
    }

    static bool IsObjectKeyword(const Token& token) {
        return IsKeyword(token, "object") || IsKeyword(token, "inherited") || IsKeyword(token, "inline");
    }

    // A keyword followed by '=' is a property of that name.
    bool IsKeywordHere(std::string_view keyword) {
        // Lets "End = 5" or "Object = x" stand as a property and not close or open an object.
        return IsKeyword(current_, keyword) && !IsSymbol(PeekNext(), '=');
    }

    static std::string Describe(const Token& token) {
        switch (token.Kind) {
        case TokenKind::EndOfFile: return "end of file";
        case TokenKind::String: return "a string";
        case TokenKind::Binary: return "binary data";
        default: return "'" + token.Spelling + "'";
        }
    }

    [[noreturn]] void Expected(std::string_view what) const {
        if (current_.Kind == TokenKind::EndOfFile)
            lexer_.Fail(current_.Where, Format("unexpected end of file (expected %s)", {what}));
        lexer_.Fail(current_.Where, Format("expected %s but found %s", {what, Describe(current_)}));
    }

    void Expect(char symbol) {
        if (!IsSymbol(current_, symbol)) Expected(std::string{'\'', symbol, '\''});
        Advance();
    }

    // Depth counts objects together with nested lists and collections, starting at 1 for the root.
    // It bounds the parser's recursion at MaxFormNesting.
    void CheckNesting(std::size_t depth) const {
        if (depth > MaxFormNesting)
            lexer_.Fail(current_.Where, Format("nesting deeper than %d levels", {std::to_string(MaxFormNesting)}));
    }

    // Identifier tokens may be dotted, and IsPlainIdentifier decides whether this spelling may
    // stand as an object or class name. The spelling is moved out, which is harmless since Advance
    // replaces the token.
    std::string ExpectPlainName(std::string_view what) {
        if (current_.Kind != TokenKind::Identifier) Expected(what);
        if (!detail::IsPlainIdentifier(current_.Spelling))
            lexer_.Fail(current_.Where, Format("'%s' is not a valid name", {current_.Spelling}));
        std::string name = std::move(current_.Spelling);
        Advance();
        return name;
    }

    // Any integer kind is accepted and a float token is refused. The caller applies any range of
    // its own.
    std::int64_t ExpectInteger(std::string_view what) {
        if (current_.Kind != TokenKind::Integer) Expected(what);
        const std::int64_t value = current_.Value.Integer;
        Advance();
        return value;
    }

    // The recorded line and column are those of the opening keyword.
    void ParseObject(std::size_t depth) {
        CheckNesting(depth);
        FormObject object;  // the header only; properties and children go to the sink
        object.SourcePosition = current_.Where.Line;
        object.SourceColumn = current_.Where.Column;
        if (IsKeyword(current_, "inherited")) {
            object.Flags |= ffInherited;
            Advance();
            // 'inline' after 'inherited' is a flag only when a name follows it. "inherited inline
            // Frame1: TFrame1" sets both flags, while in "inherited inline: TFrame1" the word
            // inline is the object's name.
            if (IsKeyword(current_, "inline") && PeekNext().Kind == TokenKind::Identifier) {
                object.Flags |= ffInline;
                Advance();
            }
        } else {
            if (IsKeyword(current_, "inline")) object.Flags |= ffInline;
            // Consumes 'object' or 'inline', so a name spelled inline or object can follow.
            Advance();
        }
        const SourceLocation name_at = current_.Where;
        // With no ':' the single name is the class and Name stays empty: "object TForm1" versus
        // "object Form1: TForm1".
        std::string first = ExpectPlainName("an object name or a class name");
        if (IsSymbol(current_, ':')) {
            Advance();
            object.Name = std::move(first);
            first = ExpectPlainName("a class name");
        }
        object.ClassName = std::move(first);
        // The limit is on the byte length of the spelling.
        if (object.ClassName.size() > detail::MaxClassNameLength)
            lexer_.Fail(name_at, "class name longer than " + std::to_string(detail::MaxClassNameLength) +
                                     " characters");
        // A bracketed "[3]" sets ffChildPos. Any int64 is accepted here.
        if (IsSymbol(current_, '[')) {
            Advance();
            object.Flags |= ffChildPos;
            object.ChildPosition = ExpectInteger("a child position");
            Expect(']');
        }
        // Sent before any property, with Properties and Children empty, as the sink's contract
        // requires.
        sink_.BeginObject(object);
        // Properties first, then children: the binary stream has no place for a property
        // after a child.
        bool has_children = false;
        // Every member starts with an identifier. 'end' not followed by '=' closes the object, an
        // object keyword not followed by '=' opens a child, and anything else is a property. A
        // property is refused once a child has appeared.
        for (;;) {
            if (current_.Kind != TokenKind::Identifier)
                Expected(has_children ? "an object or 'end'" : "a property, an object or 'end'");
            if (IsKeywordHere("end")) break;
            if (IsObjectKeyword(current_) && !IsSymbol(PeekNext(), '=')) {
                ParseObject(depth + 1);
                has_children = true;
            } else if (has_children) {
                lexer_.Fail(current_.Where, Format("property '%s' after a child object (properties come first)",
                                                   {current_.Spelling}));
            } else {
                sink_.Property(ParseProperty(depth));
            }
        }
        // Consumes 'end' before the sink is told the object is over.
        Advance();
        sink_.EndObject();
    }

    // The name may be dotted, such as Font.Style. The recorded place is that of the name.
    FormProperty ParseProperty(std::size_t depth) {
        FormProperty property;
        property.SourcePosition = current_.Where.Line;
        property.SourceColumn = current_.Where.Column;
        property.Name = std::move(current_.Spelling);
        Advance();
        Expect('=');
        property.Value = ParseValue(depth);
        return property;
    }

    // `depth` is that of the object or value holding this one.
    FormValue ParseValue(std::size_t depth) {
        // Scalars use the holder's depth unchanged, and lists and collections go one deeper.
        // Literal tokens already carry their decoded value and kind.
        FormValue value;
        switch (current_.Kind) {
        case TokenKind::Integer:
        case TokenKind::Float:
        case TokenKind::Binary:
            value = std::move(current_.Value);
            Advance();
            return value;
        case TokenKind::String:
            value = std::move(current_.Value);
            Advance();
            // Joining can change the kind: two ASCII parts of 200 bytes are each vaString, but the
            // 400-byte result becomes vaLString.
            while (IsSymbol(current_, '+')) {
                Advance();
                if (current_.Kind != TokenKind::String) Expected("a string after '+'");
                value.Text += current_.Value.Text;
                Advance();
            }
            value.Type = detail::StringTypeFor(value.Text);
            return value;
        case TokenKind::Identifier:
            // The four constants match in any letter case. Every other identifier, dotted ones
            // included, is kept as vaIdent with its spelling.
            if (IsKeyword(current_, "true")) {
                value.Type = TValueType::vaTrue;
            } else if (IsKeyword(current_, "false")) {
                value.Type = TValueType::vaFalse;
            } else if (IsKeyword(current_, "nil")) {
                value.Type = TValueType::vaNil;
            } else if (IsKeyword(current_, "null")) {
                value.Type = TValueType::vaNull;
            } else {
                value.Type = TValueType::vaIdent;
                value.Text = std::move(current_.Spelling);
            }
            Advance();
            return value;
        default: break;
        }
        // Sets, lists and collections start with a symbol. Any other token, end of file included,
        // is reported as a missing value.
        if (IsSymbol(current_, '[')) return ParseSet();
        if (IsSymbol(current_, '(')) return ParseList(depth + 1);
        if (IsSymbol(current_, '<')) return ParseCollection(depth + 1);
        Expected("a value");
    }

    // Elements are identifiers separated by commas, and "[]" is the empty set. A trailing comma
    // fails, because the ']' that follows is not an element. Sets never nest, so no depth check is
    // needed.
    FormValue ParseSet() {
        FormValue value;
        value.Type = TValueType::vaSet;
        Advance();
        if (IsSymbol(current_, ']')) {
            Advance();
            return value;
        }
        for (;;) {
            if (current_.Kind != TokenKind::Identifier) Expected("a set element");
            value.Elements.push_back(std::move(current_.Spelling));
            Advance();
            if (IsSymbol(current_, ']')) break;
            Expect(',');
        }
        Advance();
        return value;
    }

    // Values are separated only by blanks, as in "(1 2 'x')", so a comma fails as a missing value.
    // Null is refused in any letter case, at its own place.
    FormValue ParseList(std::size_t depth) {
        CheckNesting(depth);
        FormValue value;
        value.Type = TValueType::vaList;
        Advance();
        while (!IsSymbol(current_, ')')) {
            if (current_.Kind == TokenKind::EndOfFile) Expected("a value or ')'");
            if (IsKeyword(current_, "null"))
                lexer_.Fail(current_.Where, "Null cannot stand in a list (the binary stream ends a list with it)");
            value.List.push_back(ParseValue(depth));
        }
        Advance();
        return value;
    }

    // Each item is 'item', an optional "[n]" order that must fit int32, then properties until
    // 'end'. Items hold only properties. An object keyword inside one is taken as a property name
    // and then needs '='. The items' properties share the collection's depth.
    FormValue ParseCollection(std::size_t depth) {
        CheckNesting(depth);
        FormValue value;
        value.Type = TValueType::vaCollection;
        Advance();
        while (!IsSymbol(current_, '>')) {
            if (!IsKeyword(current_, "item")) Expected("'item' or '>'");
            Advance();
            FormCollectionItem& item = value.Items.emplace_back();
            if (IsSymbol(current_, '[')) {
                Advance();
                const SourceLocation order_at = current_.Where;
                item.Order = ExpectInteger("an item order");
                if (!detail::FitsIn<std::int32_t>(*item.Order)) lexer_.Fail(order_at, "item order out of range");
                Expect(']');
            }
            for (;;) {
                if (current_.Kind != TokenKind::Identifier) Expected("a property or 'end'");
                if (IsKeywordHere("end")) break;
                item.Properties.push_back(ParseProperty(depth));
            }
            Advance();
        }
        Advance();
        return value;
    }

    // The declaration order matters: lexer_ must be built before current_ reads its first token.
    TextFormLexer lexer_;
    Token current_;
    std::optional<Token> lookahead_;
    detail::FormObjectSink& sink_;
};

}  // namespace

// Streams the events straight to the sink, so no tree is built.
void detail::ParseTextForm(std::string_view text, std::string_view file, FormObjectSink& sink) {
    TextFormParser(text, file, sink).ParseRoot();
}

// The tree form: the events go into a FormTreeBuilder and its root is returned. If parsing throws,
// the partly built tree is discarded with the builder.
FormObject ParseTextForm(std::string_view text, std::string_view file) {
    detail::FormTreeBuilder builder;
    detail::ParseTextForm(text, file, builder);
    return builder.TakeRoot();
}

}  // namespace vcl
