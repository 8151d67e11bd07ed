#include "Util/TString.h"

#include "Host/Memory.h"

#include <algorithm>
#include <bit>
#include <cstdarg>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <new>
#include <utility>

namespace Util {
namespace {

constexpr std::uint32_t kGuard = 0xfdfdfdfd;
constexpr std::uint8_t kOwnBlock = 1;
constexpr std::uint8_t kStaticBlock = 8;
constexpr std::uint64_t kSmallestCapacity = 32;
constexpr std::uint64_t kPage = 4096;

// Stands before the characters; a second guard ends the block. The host reads and writes the same layout.
struct Header {
    std::uint16_t count;
    std::uint8_t flags;
    std::uint8_t overhead;
    std::uint32_t reserved1;
    std::uint64_t length; // terminator included; 0 also means empty
    std::uint64_t size;
    std::uint32_t guard;
    std::uint32_t reserved2;

    char* Text() { return reinterpret_cast<char*>(this + 1); }
    bool IsStatic() const { return (flags & kStaticBlock) != 0; }
    bool IsUnique() const { return count < 2 && !IsStatic(); }
    std::uint64_t Capacity() const { return size - overhead; }
    std::uint64_t Characters() const { return length == 0 ? 0 : length - 1; }

    void SetSize(std::uint64_t bytes) {
        size = bytes;
        std::memcpy(reinterpret_cast<char*>(this) + bytes - sizeof kGuard, &kGuard, sizeof kGuard);
    }
    void SetCharacters(std::uint64_t characters) {
        Text()[characters] = '\0';
        length = characters + 1;
    }
};

constexpr std::uint8_t kOverhead = sizeof(Header) + sizeof kGuard;
static_assert(kOverhead == 36 && sizeof(TString) == sizeof(char*));

Header& HeaderOf(char* text) {
    return *(reinterpret_cast<Header*>(text) - 1);
}

std::uint64_t ExactSize(std::uint64_t needed) {
    return (needed + kOverhead + 1) & ~std::uint64_t{1};
}

std::uint64_t GrownCapacity(std::uint64_t needed) {
    return needed <= kPage ? std::bit_ceil(std::max(needed, kSmallestCapacity)) : needed / kPage * kPage + kPage;
}

Header& NewBlock(std::uint64_t size) {
    auto* header = static_cast<Header*>(TStringAllocatorMemAllocate(size));
    if (header == nullptr)
        throw std::bad_alloc();
    header->count = 1;
    header->flags = kOwnBlock;
    header->overhead = kOverhead;
    header->guard = kGuard;
    header->SetSize(size);
    header->SetCharacters(0);
    return *header;
}

Header& Grow(Header& header, std::uint64_t needed) {
    const std::uint64_t size = header.overhead + GrownCapacity(needed);
    void* block = &header;
    if (!GetMemoryManager().Reallocate(block, size) || block == nullptr)
        throw std::bad_alloc();
    auto& grown = *static_cast<Header*>(block);
    grown.SetSize(size);
    return grown;
}

void Release(Header& header) {
    if (header.IsUnique())
        TStringAllocatorMemRelease(&header, header.size);
    else if (!header.IsStatic())
        --header.count;
}

} // namespace

char* TString::SharedEmpty() {
    static char* const text = [] {
        Header& header = NewBlock(ExactSize(1));
        header.flags |= kStaticBlock;
        return header.Text();
    }();
    return text;
}

TString::TString() : m_text(SharedEmpty()) {}

TString::TString(const char* text) : TString() {
    Append(text);
}

TString::TString(const TString& other) : TString() {
    Append(other);
}

TString::TString(TString&& other) noexcept : m_text(std::exchange(other.m_text, SharedEmpty())) {}

TString& TString::operator=(TString other) noexcept {
    std::swap(m_text, other.m_text);
    return *this;
}

TString::~TString() {
    Release(HeaderOf(m_text));
}

std::uint64_t TString::Length() const {
    return HeaderOf(m_text).Characters();
}

void TString::Clear() {
    Release(HeaderOf(std::exchange(m_text, SharedEmpty())));
}

void TString::Reserve(bool discard, std::uint64_t needed) {
    Header& old = HeaderOf(m_text);
    if (old.IsUnique()) {
        if (needed > old.Capacity())
            m_text = Grow(old, needed).Text();
        return;
    }
    const std::uint64_t kept = discard ? 0 : old.Characters();
    needed = std::max(needed, kept + 1);
    const bool copiesBlock = !discard && !old.IsStatic();
    Header& own = NewBlock(copiesBlock ? std::max(kOverhead + GrownCapacity(needed), old.size) : ExactSize(needed));
    if (copiesBlock) {
        // The whole block, so that what the host keeps in the header goes along with the text.
        const std::uint64_t size = own.size;
        std::memcpy(&own, &old, old.size - sizeof kGuard);
        own.count = 1;
        own.SetSize(size);
    } else {
        std::memcpy(own.Text(), m_text, kept);
    }
    own.SetCharacters(kept);
    m_text = own.Text();
    Release(old);
}

void TString::Append(const char* text) {
    if (text != nullptr)
        Append(text, std::strlen(text));
}

void TString::Append(const char* text, std::uint64_t count) {
    if (count == 0)
        return;
    const Header& header = HeaderOf(m_text);
    const std::uint64_t length = header.Characters();
    if (!header.IsUnique() || length + count >= header.Capacity()) {
        // The text may be this string's own, and the block is about to move.
        const bool own = std::less_equal<>()(m_text, text) && std::less<>()(text, m_text + length);
        const std::ptrdiff_t offset = own ? text - m_text : 0;
        Reserve(length == 0, length + count + 1);
        if (own)
            text = m_text + offset;
    }
    std::memcpy(m_text + length, text, count);
    HeaderOf(m_text).SetCharacters(length + count);
}

void TString::Append(const TString& other) {
    Header& theirs = HeaderOf(other.m_text);
    if (theirs.Characters() == 0 || Length() != 0 || theirs.count == std::numeric_limits<std::uint16_t>::max()) {
        Append(other.m_text, theirs.Characters());
        return;
    }
    if (!theirs.IsStatic())
        ++theirs.count;
    Release(HeaderOf(std::exchange(m_text, other.m_text)));
}

void TString::Assign(const char* text) {
    if (text == m_text)
        return;
    if (text == nullptr || *text == '\0') {
        Clear();
        return;
    }
    const std::uint64_t count = std::strlen(text);
    Reserve(true, count + 1);
    std::memmove(m_text, text, count);
    HeaderOf(m_text).SetCharacters(count);
}

void TString::Format(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    const auto release = [](char* text) { GetMemoryManager().Free(text); };
    const std::unique_ptr<char, decltype(release)> result(FormatStringV(format, arguments), release);
    va_end(arguments);
    if (result)
        Assign(result.get());
}

} // namespace Util
