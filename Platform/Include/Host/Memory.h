// The host's memory and text services. Strings cross the library's boundary, so their blocks come from here.
#pragma once

#include <cstdarg>
#include <cstdint>

namespace Util {

// May raise `size`. Null when there is no memory.
void* TStringAllocatorMemAllocate(std::uint64_t& size);
void TStringAllocatorMemRelease(void* block, std::uint64_t size);

class IMemoryManager {
public:
    virtual ~IMemoryManager() = default;
    virtual void* Allocate(std::uint64_t size) = 0;
    virtual void Free(void* memory) = 0;
    // Keeps the contents and may move the block. False, with the block as it was, when there is no memory.
    virtual bool Reallocate(void*& block, std::uint64_t size) = 0;
};

IMemoryManager& GetMemoryManager();

// The text is freed with IMemoryManager::Free. Null on failure.
char* FormatStringV(const char* format, std::va_list arguments);

int CompareStrings(const char* left, const char* right, int caseSensitive);

} // namespace Util
