// The reference-counted, copy-on-write string that the library shares with its host.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Util {

// One pointer wide. An operation that gets no memory throws std::bad_alloc and leaves the text as it was: a statement
// cut short must never reach the server.
class TString {
public:
    TString();
    explicit TString(const char* text);
    TString(const TString& other);
    TString(TString&& other) noexcept;
    TString& operator=(TString other) noexcept;
    ~TString();

    static char* SharedEmpty();

    void Clear();
    void Assign(const char* text);
    void Append(const char* text);
    void Append(const char* text, std::uint64_t count);
    void Append(const TString& other);
    // Makes the block unique and large enough for `needed` characters, terminator included. With `discard` the caller
    // will overwrite the whole text.
    void Reserve(bool discard, std::uint64_t needed);
    // Leaves the string as it was when the host cannot format the text. The format is a plain pointer: a class passed
    // by value as the last parameter before the ellipsis is not portable with va_start.
    void Format(const char* format, ...);

    TString& operator=(const char* text) {
        Assign(text);
        return *this;
    }
    TString& operator+=(const char* text) {
        Append(text);
        return *this;
    }
    TString& operator+=(const TString& other) {
        Append(other);
        return *this;
    }

    const char* c_str() const { return m_text; }
    std::uint64_t Length() const;

private:
    char* m_text;
};

} // namespace Util
