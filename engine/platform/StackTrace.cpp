/*
 * Writes the calling thread's stack as text on Linux with glibc; elsewhere the result is empty.
 * Prepare loads the unwinder and fills the modules table through NoteModule. Format then walks the
 * stack, looks each address up in that table and puts out lines through a Writer. Prepare must run
 * before Format, which otherwise answers 0; Capture sees to that itself.
 */
#include "engine/platform/StackTrace.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>

#if defined(__linux__) && defined(__GLIBC__)
#include <execinfo.h>
#include <link.h>
#define TESSERA_HAS_UNWINDER 1
#endif

namespace Engine {

namespace {

#ifdef TESSERA_HAS_UNWINDER
struct Module {
    std::uintptr_t Start = 0;
    std::uintptr_t End = 0;
    std::uintptr_t Bias = 0;  // what the module's own addresses are offset by
    char Name[64] = {};
};

constexpr std::size_t MaxModules = 256;
// Filled once by Prepare, then only read: the count is published last.
std::array<Module, MaxModules> modules;
std::atomic<std::size_t> moduleCount{0};
std::atomic<bool> isPrepared{false};
#endif

// Appends to a fixed buffer, dropping what does not fit.
struct Writer {
    char* Buffer;
    std::size_t Capacity;
    std::size_t Length = 0;

    void Put(char letter) noexcept {
        if (Length < Capacity) {
            Buffer[Length++] = letter;
        }
    }
    void Put(const char* text) noexcept {
        for (; *text != '\0'; ++text) {
            Put(*text);
        }
    }
    // Digits arrive lowest first and are written backwards: 203 is stored as 3, 0, 2. The loop
    // body runs at least once, so 0 gives "0".
    void PutDecimal(unsigned value) noexcept {
        char digits[12];
        int count = 0;
        do {
            digits[count++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0);
        while (count > 0) {
            Put(digits[--count]);
        }
    }
    void PutHex(std::uintptr_t value) noexcept {
        Put("0x");
        char digits[2 * sizeof(value)];
        int count = 0;
        do {
            digits[count++] = "0123456789abcdef"[value & 0xF];
            value >>= 4;
        } while (value != 0);
        while (count > 0) {
            Put(digits[--count]);
        }
    }
};

#ifdef TESSERA_HAS_UNWINDER
const char* BaseName(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

int NoteModule(dl_phdr_info* info, std::size_t, void* data) {
    auto& count = *static_cast<std::size_t*>(data);
    // The table is full: a non-zero answer ends the walk of dl_iterate_phdr, and modules left out
    // have their addresses printed bare.
    if (count == MaxModules) {
        return 1;
    }
    // Spans the lowest to the highest loadable segment. With a bias of 0x10000, segments at 0x0 of
    // size 0x1000 and at 0x2000 of size 0x500 give the range 0x10000 to 0x12500, end excluded.
    std::uintptr_t start = UINTPTR_MAX;
    std::uintptr_t end = 0;
    for (int header = 0; header < info->dlpi_phnum; ++header) {
        const auto& segment = info->dlpi_phdr[header];
        if (segment.p_type == PT_LOAD) {
            const std::uintptr_t from = info->dlpi_addr + segment.p_vaddr;
            start = from < start ? from : start;
            end = from + segment.p_memsz > end ? from + segment.p_memsz : end;
        }
    }
    if (end == 0) {
        return 0;
    }
    Module& module = modules[count++];
    module.Start = start;
    module.End = end;
    module.Bias = info->dlpi_addr;
    // The executable comes first, with an empty name.
    const char* name = info->dlpi_name && *info->dlpi_name ? BaseName(info->dlpi_name) : program_invocation_short_name;
    std::strncpy(module.Name, name, sizeof(module.Name) - 1);
    return 0;
}
#endif

}  // namespace

void StackTrace::Prepare() {
#ifdef TESSERA_HAS_UNWINDER
    // Only the first call fills the table, so modules loaded after it are not added.
    if (isPrepared.exchange(true)) {
        return;
    }
    // The first backtrace loads the unwinder, which allocates: never let that happen in a handler.
    void* frames[1];
    backtrace(frames, 1);
    std::size_t count = 0;
    dl_iterate_phdr(NoteModule, &count);
    moduleCount.store(count);
#endif
}

std::size_t StackTrace::Format(char* buffer, std::size_t capacity, int skip) noexcept {
    Writer writer{buffer, capacity};
#ifdef TESSERA_HAS_UNWINDER
    if (!isPrepared.load()) {
        return 0;
    }
    void* frames[MaxFrames];
    // Skipped frames count against MaxFrames: with skip 2 a deep stack fills all 64 entries, the
    // loop starts at entry 3, and 61 lines come out, numbered from #0.
    const int count = backtrace(frames, MaxFrames);
    const std::size_t known = moduleCount.load();
    // Format's own frame is the first.
    for (int frame = 1 + (skip > 0 ? skip : 0), line = 0; frame < count; ++frame, ++line) {
        const auto address = reinterpret_cast<std::uintptr_t>(frames[frame]);
        writer.Put('#');
        writer.PutDecimal(static_cast<unsigned>(line));
        writer.Put(' ');
        const Module* holder = nullptr;
        for (std::size_t index = 0; index < known && !holder; ++index) {
            if (address >= modules[index].Start && address < modules[index].End) {
                holder = &modules[index];
            }
        }
        if (holder) {
            writer.Put(holder->Name);
            writer.Put('+');
            // Taking the bias off makes the number independent of where the module was loaded:
            // 0x12100 with a bias of 0x10000 prints as +0x2100.
            writer.PutHex(address - holder->Bias);
        } else {
            writer.PutHex(address);
        }
        writer.Put('\n');
    }
#else
    (void)skip;
#endif
    return writer.Length;
}

std::string StackTrace::Capture(int skip) {
    Prepare();
    std::string text(MaxFrames * 96, '\0');
    // The string starts at its full 6144 bytes so that Format can write into it, then shrinks to
    // the length written.
    text.resize(Format(text.data(), text.size(), skip + 1));
    return text;
}

}  // namespace Engine
