#include "engine/console/StackTrace.h"

// The build defines BOOST_STACKTRACE_LINK: the unwinder compiled into libboost_stacktrace_backtrace takes
// the return addresses. Decoding them is libdw's (elfutils): it reads only the parts of the debug
// information an address needs, where libbacktrace reads a whole compilation unit's functions and lines at
// its first address, which costs seconds and hundreds of megabytes with the large units of a unity build.
#include <boost/core/demangle.hpp>
#include <boost/stacktrace/safe_dump_to.hpp>

#include <dwarf.h>
#include <elfutils/libdw.h>
#include <elfutils/libdwfl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace engine {

namespace {

struct AddressesHash {
    std::size_t operator()(const StackTrace::Addresses& a) const noexcept {
        std::uint64_t h = 1469598103934665603ull ^ static_cast<std::uint64_t>(a.count);
        for (int i = 0; i < a.count; ++i) {
            h ^= reinterpret_cast<std::uintptr_t>(a.pcs[static_cast<std::size_t>(i)]);
            h *= 1099511628211ull;
            h ^= h >> 29;
        }
        return static_cast<std::size_t>(h);
    }
};

struct AddressesEqual {
    bool operator()(const StackTrace::Addresses& a, const StackTrace::Addresses& b) const noexcept {
        return a.count == b.count &&
               std::memcmp(a.pcs.data(), b.pcs.data(), static_cast<std::size_t>(a.count) * sizeof(void*)) == 0;
    }
};

// Debug information comes from the loaded file itself, else from a local debug file named by its build id
// (the system's libraries); nothing is fetched from elsewhere.
// The loaded files are opened as libdw opens them, but mapped read-only: nothing is ever written into
// the image (these are linked files in the machine's byte order), and the decoder may drop what it read.
int FindElfReadOnly(Dwfl_Module* module, void** userData, const char* name, Dwarf_Addr base, char** fileName,
                    Elf** elf) {
    const int fd = dwfl_linux_proc_find_elf(module, userData, name, base, fileName, elf);
    if (fd >= 0 && *elf == nullptr) *elf = elf_begin(fd, ELF_C_READ_MMAP, nullptr);
    return fd;
}

const Dwfl_Callbacks kCallbacks = {
    FindElfReadOnly,
    dwfl_build_id_find_debuginfo,
    nullptr,
    nullptr,
};

// An address range and the debug information entry it belongs to.
struct Span {
    Dwarf_Addr low = 0;
    Dwarf_Addr high = 0;
    Dwarf_Off offset = 0;
};

// The span holding `address` in a list sorted by start and not overlapping, or null.
const Span* FindSpan(const std::vector<Span>& spans, Dwarf_Addr address) {
    auto after = std::upper_bound(spans.begin(), spans.end(), address,
                                  [](Dwarf_Addr a, const Span& s) { return a < s.low; });
    if (after == spans.begin()) return nullptr;
    --after;
    return address < after->high ? &*after : nullptr;
}

void SortSpans(std::vector<Span>& spans) {
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.low < b.low; });
}

// Adds the code ranges of one entry (none for an entry without code).
void AddRanges(Dwarf_Die* die, std::vector<Span>& out) {
    Dwarf_Addr base = 0;
    Dwarf_Addr start = 0;
    Dwarf_Addr end = 0;
    ptrdiff_t offset = 0;
    while ((offset = dwarf_ranges(die, offset, &base, &start, &end)) > 0) {
        if (end > start) out.push_back(Span{start, end, dwarf_dieoffset(die)});
    }
}

bool IsCodeRange(int tag) {
    return tag == DW_TAG_subprogram || tag == DW_TAG_entry_point || tag == DW_TAG_inlined_subroutine;
}

// The functions of a unit with their ranges. Compilers put them at the unit's top level or inside
// namespaces; their bodies (the bulk of the unit) are skipped, not read.
void IndexFunctions(Dwarf_Die* parent, std::vector<Span>& out) {
    Dwarf_Die child;
    if (dwarf_child(parent, &child) != 0) return;
    do {
        const int tag = dwarf_tag(&child);
        if (tag == DW_TAG_subprogram) {
            AddRanges(&child, out);
        } else if (tag == DW_TAG_namespace || tag == DW_TAG_module) {
            IndexFunctions(&child, out);
        }
    } while (dwarf_siblingof(&child, &child) == 0);
}

// Some builds nest a function inside another's entry (a lambda's call operator without optimisation):
// the whole tree is searched for the function whose own ranges hold the address.
bool FindFunctionAnywhere(Dwarf_Die* parent, Dwarf_Addr address, Dwarf_Die* found) {
    Dwarf_Die child;
    if (dwarf_child(parent, &child) != 0) return false;
    do {
        if (dwarf_tag(&child) == DW_TAG_subprogram && dwarf_haspc(&child, address) == 1) {
            *found = child;
            return true;
        }
        if (dwarf_haschildren(&child) == 1 && FindFunctionAnywhere(&child, address, found)) return true;
    } while (dwarf_siblingof(&child, &child) == 0);
    return false;
}

// The outermost inlined call inside a function that holds the address: its call site is the line the
// function itself is at. Blocks are looked through; nested functions are not part of this one.
bool FindOutermostInlined(Dwarf_Die* parent, Dwarf_Addr address, Dwarf_Die* found) {
    Dwarf_Die child;
    if (dwarf_child(parent, &child) != 0) return false;
    do {
        const int tag = dwarf_tag(&child);
        if (tag == DW_TAG_inlined_subroutine) {
            if (dwarf_haspc(&child, address) == 1) {
                *found = child;
                return true;
            }
        } else if (!IsCodeRange(tag) && dwarf_haschildren(&child) == 1) {
            if (FindOutermostInlined(&child, address, found)) return true;
        }
    } while (dwarf_siblingof(&child, &child) == 0);
    return false;
}

// A function's link name as the debug information gives it, following a concrete copy to its origin.
std::string DebugName(Dwarf_Die* function) {
    Dwarf_Attribute attribute;
    for (const unsigned int name : {DW_AT_linkage_name, DW_AT_MIPS_linkage_name, DW_AT_name}) {
        if (dwarf_attr_integrate(function, name, &attribute) != nullptr) {
            if (const char* text = dwarf_formstring(&attribute)) return text;
        }
    }
    return {};
}

struct FrameInfo {
    std::string function;
    std::string file;
    int line = 0;
};

// What is kept of one loaded file: its symbols and its units' ranges, each read once, and the function
// list of each unit an address has fallen in so far.
struct Module {
    bool symbolsRead = false;
    struct Symbol {
        Dwarf_Addr low = 0;
        Dwarf_Addr high = 0;
        const char* name = nullptr;
        int rank = 0;
    };
    std::vector<Symbol> symbols;

    bool unitsRead = false;
    Dwarf* dwarf = nullptr;
    Dwarf_Addr bias = 0;
    std::vector<Span> units;
    std::unordered_map<Dwarf_Off, std::vector<Span>> functions;
    // The read-only mapping of the file the debug information is read through, when it is one.
    void* mapped = nullptr;
    std::size_t mappedSize = 0;
};

// The process's one decoder. What it read of the debug information stays in its indexes, so one reading
// serves every thread; its calls and the cache are serialised by the lock (decoding happens once per
// distinct stack, so the lock is rarely held for long).
class Decoder {
public:
    // Distinct stacks kept; past this the cache starts over, so a pathological caller cannot grow it.
    static constexpr std::size_t kMaxStacks = 4096;

    std::shared_ptr<const std::vector<StackFrame>> Decode(const StackTrace::Addresses& addresses) {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto found = stacks_.find(addresses);
        if (found != stacks_.end()) {
            ++reused_;
            return found->second;
        }
        auto frames = std::make_shared<std::vector<StackFrame>>();
        frames->reserve(static_cast<std::size_t>(addresses.count));
        for (const void* pc : addresses.View()) {
            if (pc != nullptr) {
                frames->push_back(DecodeFrame(pc));
                ReleaseReadPages();
            }
        }
        if (stacks_.size() >= kMaxStacks) stacks_.clear();
        std::shared_ptr<const std::vector<StackFrame>> shared = std::move(frames);
        stacks_.emplace(addresses, shared);
        ++decoded_;
        return shared;
    }

    std::size_t Decoded() {
        std::lock_guard<std::mutex> lock(mutex_);
        return decoded_;
    }

    std::size_t Reused() {
        std::lock_guard<std::mutex> lock(mutex_);
        return reused_;
    }

private:
    // The loaded files as the process maps them; taken again once when an address lies outside them (a
    // library loaded since).
    Dwfl_Module* ModuleOf(Dwarf_Addr address) {
        if (dwfl_ == nullptr && !dwflTried_) {
            dwflTried_ = true;
            dwfl_ = dwfl_begin(&kCallbacks);
            if (dwfl_ != nullptr) Report();
        }
        if (dwfl_ == nullptr) return nullptr;
        Dwfl_Module* module = dwfl_addrmodule(dwfl_, address);
        if (module == nullptr && reports_ < kMaxReports) {
            Report();
            module = dwfl_addrmodule(dwfl_, address);
        }
        return module;
    }

    void Report() {
        ++reports_;
        dwfl_report_begin_add(dwfl_);
        dwfl_linux_proc_report(dwfl_, getpid());
        dwfl_report_end(dwfl_, nullptr, nullptr);
    }

    // The loaded file's own symbols: its full table, else the dynamic one (a system library's separate
    // debug file is not read for names, so its frames keep the exported names).
    static void ReadSymbols(Dwfl_Module* handle, Module& module) {
        Dwarf_Addr bias = 0;
        Elf* elf = dwfl_module_getelf(handle, &bias);
        if (elf == nullptr) return;
        Elf_Scn* table = nullptr;
        GElf_Shdr tableHeader{};
        for (Elf_Scn* section = elf_nextscn(elf, nullptr); section != nullptr; section = elf_nextscn(elf, section)) {
            GElf_Shdr header;
            if (gelf_getshdr(section, &header) == nullptr) continue;
            if (header.sh_type == SHT_SYMTAB || (header.sh_type == SHT_DYNSYM && table == nullptr)) {
                table = section;
                tableHeader = header;
                if (header.sh_type == SHT_SYMTAB) break;
            }
        }
        if (table == nullptr || tableHeader.sh_entsize == 0) return;
        Elf_Data* data = elf_getdata(table, nullptr);
        if (data == nullptr) return;
        const std::size_t count = tableHeader.sh_size / tableHeader.sh_entsize;
        module.symbols.reserve(count);
        for (std::size_t i = 1; i < count; ++i) {
            GElf_Sym symbol;
            if (gelf_getsym(data, static_cast<int>(i), &symbol) == nullptr) continue;
            const int type = GELF_ST_TYPE(symbol.st_info);
            if (symbol.st_shndx == SHN_UNDEF || symbol.st_size == 0 || (type != STT_FUNC && type != STT_OBJECT)) {
                continue;
            }
            const char* name = elf_strptr(elf, tableHeader.sh_link, symbol.st_name);
            if (name == nullptr || *name == '\0') continue;
            const int binding = GELF_ST_BIND(symbol.st_info);
            const int rank = binding == STB_GLOBAL ? 2 : binding == STB_WEAK ? 1 : 0;
            const Dwarf_Addr low = symbol.st_value + bias;
            module.symbols.push_back(Module::Symbol{low, low + symbol.st_size, name, rank});
        }
        // Of aliases at one address the exported name comes last, so the search below finds it first.
        std::sort(module.symbols.begin(), module.symbols.end(), [](const Module::Symbol& a, const Module::Symbol& b) {
            return a.low != b.low ? a.low < b.low : a.rank < b.rank;
        });
    }

    // The symbol holding the address, as the symbol table names it (the name a frame is given first).
    static const char* SymbolName(Dwfl_Module* handle, Module& module, Dwarf_Addr address) {
        if (!module.symbolsRead) {
            module.symbolsRead = true;
            ReadSymbols(handle, module);
        }
        auto after = std::upper_bound(module.symbols.begin(), module.symbols.end(), address,
                                      [](Dwarf_Addr a, const Module::Symbol& s) { return a < s.low; });
        // Symbols may nest (an alias over part of a function): the nearest start that still holds it.
        for (int looked = 0; after != module.symbols.begin() && looked < 16; ++looked) {
            --after;
            if (address < after->high) return after->name;
        }
        return nullptr;
    }

    // Only a file that carries its own debug information is read for lines. A system library's separate
    // debug file is compressed and would be inflated whole at its first address; its frames are named by
    // the symbol table (which that file also supplies) instead.
    static bool CarriesDebugInfo(Dwfl_Module* handle) {
        Dwarf_Addr bias = 0;
        Elf* elf = dwfl_module_getelf(handle, &bias);
        std::size_t names = 0;
        if (elf == nullptr || elf_getshdrstrndx(elf, &names) != 0) return false;
        for (Elf_Scn* section = elf_nextscn(elf, nullptr); section != nullptr; section = elf_nextscn(elf, section)) {
            GElf_Shdr header;
            if (gelf_getshdr(section, &header) == nullptr) continue;
            const char* name = elf_strptr(elf, names, header.sh_name);
            if (name != nullptr && std::strcmp(name, ".debug_info") == 0) return header.sh_type != SHT_NOBITS;
        }
        return false;
    }

    // Whether [start, start + size) lies in one private read-only mapping of a file: dropping its pages
    // then only forgets what can be read again from the file.
    static bool IsReadOnlyFileMapping(const void* start, std::size_t size) {
        std::FILE* maps = std::fopen("/proc/self/maps", "r");
        if (maps == nullptr) return false;
        const auto low = reinterpret_cast<std::uintptr_t>(start);
        bool found = false;
        char line[512];
        while (!found && std::fgets(line, sizeof line, maps) != nullptr) {
            unsigned long from = 0;
            unsigned long to = 0;
            char perms[8] = {};
            unsigned long offset = 0;
            char device[16] = {};
            unsigned long inode = 0;
            if (std::sscanf(line, "%lx-%lx %7s %lx %15s %lu", &from, &to, perms, &offset, device, &inode) != 6) continue;
            if (low >= from && low < to) {
                found = std::strcmp(perms, "r--p") == 0 && inode != 0 && low + size <= to;
                break;
            }
        }
        std::fclose(maps);
        return found;
    }

    // What a decode read of the debug information stays in the page cache, not in this process: the
    // pages are dropped after each frame and read again from the file when another frame needs them.
    void ReleaseReadPages() {
        for (auto& [handle, module] : modules_) {
            if (module.mapped != nullptr) madvise(module.mapped, module.mappedSize, MADV_DONTNEED);
        }
    }

    static void ReadUnits(Dwfl_Module* handle, Module& module) {
        module.unitsRead = true;
        if (!CarriesDebugInfo(handle)) return;
        module.dwarf = dwfl_module_getdwarf(handle, &module.bias);
        if (module.dwarf == nullptr) return;
        if (Elf* elf = dwarf_getelf(module.dwarf)) {
            std::size_t size = 0;
            char* image = elf_rawfile(elf, &size);
            const long page = sysconf(_SC_PAGESIZE);
            if (image != nullptr && page > 0 && reinterpret_cast<std::uintptr_t>(image) % static_cast<std::uintptr_t>(page) == 0 &&
                IsReadOnlyFileMapping(image, size)) {
                module.mapped = image;
                module.mappedSize = size;
            }
        }
        Dwarf_CU* unit = nullptr;
        Dwarf_Die unitDie;
        uint8_t unitType = 0;
        while (dwarf_get_units(module.dwarf, unit, &unit, nullptr, &unitType, &unitDie, nullptr) == 0) {
            if (unitType == DW_UT_compile || unitType == DW_UT_partial) AddRanges(&unitDie, module.units);
        }
        SortSpans(module.units);
    }

    static FrameInfo DebugInfo(Module& module, Dwarf_Addr address) {
        FrameInfo info;
        const Span* unitSpan = FindSpan(module.units, address);
        Dwarf_Die unit;
        if (unitSpan == nullptr || dwarf_offdie(module.dwarf, unitSpan->offset, &unit) == nullptr) return info;

        auto listed = module.functions.find(unitSpan->offset);
        if (listed == module.functions.end()) {
            std::vector<Span> functions;
            IndexFunctions(&unit, functions);
            SortSpans(functions);
            listed = module.functions.emplace(unitSpan->offset, std::move(functions)).first;
        }
        Dwarf_Die function;
        bool haveFunction = false;
        if (const Span* span = FindSpan(listed->second, address)) {
            haveFunction = dwarf_offdie(module.dwarf, span->offset, &function) != nullptr;
        } else {
            haveFunction = FindFunctionAnywhere(&unit, address, &function);
        }

        Dwarf_Die inlined;
        if (haveFunction) {
            info.function = DebugName(&function);
            if (FindOutermostInlined(&function, address, &inlined)) {
                Dwarf_Attribute attribute;
                Dwarf_Word fileIndex = 0;
                Dwarf_Word line = 0;
                Dwarf_Files* files = nullptr;
                std::size_t fileCount = 0;
                if (dwarf_formudata(dwarf_attr(&inlined, DW_AT_call_file, &attribute), &fileIndex) == 0 &&
                    dwarf_getsrcfiles(&unit, &files, &fileCount) == 0 && fileIndex < fileCount) {
                    if (const char* file = dwarf_filesrc(files, fileIndex, nullptr, nullptr)) info.file = file;
                }
                if (dwarf_formudata(dwarf_attr(&inlined, DW_AT_call_line, &attribute), &line) == 0 &&
                    line <= static_cast<Dwarf_Word>(INT_MAX)) {
                    info.line = static_cast<int>(line);
                }
                return info;
            }
        }
        if (Dwarf_Line* row = dwarf_getsrc_die(&unit, address)) {
            if (const char* file = dwarf_linesrc(row, nullptr, nullptr)) info.file = file;
            int line = 0;
            if (dwarf_lineno(row, &line) == 0 && line > 0) info.line = line;
        }
        return info;
    }

    StackFrame DecodeFrame(const void* pc) {
        const auto address = static_cast<Dwarf_Addr>(reinterpret_cast<uintptr_t>(pc));
        FrameInfo info;
        const char* symbol = nullptr;
        if (Dwfl_Module* handle = ModuleOf(address)) {
            Module& module = modules_[handle];
            if (!module.unitsRead) ReadUnits(handle, module);
            if (module.dwarf != nullptr) info = DebugInfo(module, address - module.bias);
            symbol = SymbolName(handle, module, address);
            if (symbol == nullptr && info.function.empty()) {
                // A library's internal function: the symbol table of its separate debug file, where there is one.
                if (const char* internal = dwfl_module_addrname(handle, address)) {
                    info.function.assign(internal, std::strcspn(internal, "@"));
                }
            }
        }
        // The symbol table names the frame when it knows the address, over the debug information.
        if (symbol != nullptr) info.function = symbol;
        StackFrame out;
        out.method = info.function.empty() ? std::string() : boost::core::demangle(info.function.c_str());
        if (info.line > 0 && !info.file.empty()) {
            out.file = std::move(info.file);
            out.line = info.line;
        }
        return out;
    }

    static constexpr int kMaxReports = 8;

    std::mutex mutex_;
    Dwfl* dwfl_ = nullptr;
    bool dwflTried_ = false;
    int reports_ = 0;
    std::unordered_map<Dwfl_Module*, Module> modules_;
    std::unordered_map<StackTrace::Addresses, std::shared_ptr<const std::vector<StackFrame>>, AddressesHash,
                       AddressesEqual>
        stacks_;
    std::size_t decoded_ = 0;
    std::size_t reused_ = 0;
};

// Never destroyed: threads may still log while statics are torn down at exit.
Decoder& TheDecoder() {
    static auto* decoder = new Decoder();
    return *decoder;
}

}  // namespace

[[gnu::noinline]] StackTrace::Addresses StackTrace::CaptureAddresses(int skip) noexcept {
    Addresses out;
    // collect leaves itself out; one more leaves out this function, so the stack starts at our caller.
    const std::size_t toSkip = static_cast<std::size_t>(skip > 0 ? skip : 0) + 1;
    const std::size_t count = boost::stacktrace::detail::this_thread_frames::collect(
        reinterpret_cast<boost::stacktrace::detail::native_frame_ptr_t*>(out.pcs.data()), out.pcs.size(), toSkip);
    out.count = static_cast<int>(count > out.pcs.size() ? out.pcs.size() : count);
    asm volatile("" ::: "memory");  // no tail call, so the skipped frames are the ones counted
    return out;
}

std::shared_ptr<const std::vector<StackFrame>> StackTrace::Decode(const Addresses& addresses) {
    try {
        return TheDecoder().Decode(addresses);
    } catch (...) {
        // Out of memory while decoding: a log without a stack beats a log that throws.
        return nullptr;
    }
}

[[gnu::noinline]] std::vector<StackFrame> StackTrace::Capture(int skip) {
    const Addresses addresses = CaptureAddresses((skip > 0 ? skip : 0) + 1);
    try {
        const std::shared_ptr<const std::vector<StackFrame>> frames = Decode(addresses);
        return frames ? *frames : std::vector<StackFrame>();
    } catch (...) {
        return {};
    }
}

std::string StackTrace::Format(std::span<const StackFrame> frames) {
    std::string text;
    for (const StackFrame& frame : frames) {
        text += frame.method.empty() ? std::string("<unknown>") : frame.method;
        if (!frame.file.empty() && frame.line > 0) {
            text += " at ";
            text += frame.file;
            text += ':';
            text += std::to_string(frame.line);
        }
        text += '\n';
    }
    return text;
}

std::size_t StackTrace::DecodedStacks() {
    return TheDecoder().Decoded();
}

std::size_t StackTrace::ReusedStacks() {
    return TheDecoder().Reused();
}

}  // namespace engine
