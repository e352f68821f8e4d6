// Writes the API table apif (INI section [functions]: API function = MASM32 library base
// name) from the import libraries of a MinGW-w64 i686 installation.
//
//   make_apif <folder of libNAME.a files> <output file>
//
// Every "__imp_" symbol of a library's archive symbol index names a function: the prefix,
// one leading "_" and any "@N" suffix are dropped. The libraries are read in a fixed
// order and the first one naming a function wins (names compared without regard to case,
// as the table's keys are). A function exported as both ...A and ...W also gets its stem.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

const char* const kLibraries[] = {"kernel32", "user32",   "gdi32",   "comdlg32", "shell32", "advapi32",
                                  "comctl32", "ole32",    "oleaut32", "winmm",   "wsock32", "ws2_32",
                                  "shlwapi",  "version",  "winspool", "msimg32", "imm32",   "ntdll"};

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

uint32_t BigEndian(const std::string& data, size_t at) {
    return (uint32_t(uint8_t(data[at])) << 24) | (uint32_t(uint8_t(data[at + 1])) << 16) |
           (uint32_t(uint8_t(data[at + 2])) << 8) | uint32_t(uint8_t(data[at + 3]));
}

// The names of the archive's symbol index (its first member, named "/").
bool ArchiveSymbols(const std::string& path, std::vector<std::string>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (data.compare(0, 8, "!<arch>\n") != 0 || data.size() < 68)
        return false;
    const std::string name = data.substr(8, 16);
    if (name.compare(0, 2, "/ ") != 0)
        return false;
    const size_t size = std::stoul(data.substr(8 + 48, 10));
    const size_t body = 68;
    if (body + size > data.size() || size < 4)
        return false;
    const uint32_t count = BigEndian(data, body);
    size_t at = body + 4 + size_t(count) * 4;
    for (uint32_t i = 0; i < count && at < body + size; ++i) {
        const size_t end = data.find('\0', at);
        if (end == std::string::npos)
            return false;
        out.push_back(data.substr(at, end - at));
        at = end + 1;
    }
    return true;
}

// "__imp__MessageBoxA@16" -> "MessageBoxA"; "" for a symbol that is no import.
std::string FunctionName(const std::string& symbol) {
    const std::string prefix = "__imp_";
    if (symbol.compare(0, prefix.size(), prefix) != 0)
        return {};
    std::string name = symbol.substr(prefix.size());
    if (!name.empty() && name[0] == '_')
        name.erase(0, 1);
    const size_t at = name.rfind('@');
    if (at != std::string::npos && at + 1 < name.size() &&
        std::all_of(name.begin() + long(at) + 1, name.end(), [](unsigned char c) { return std::isdigit(c); }))
        name.erase(at);
    return name;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_apif <folder of libNAME.a> <output file>\n";
        return 2;
    }
    const std::string folder = argv[1];
    std::set<std::string> taken;  // lower-case keys already written
    std::vector<std::pair<std::string, std::string>> table;
    for (const char* library : kLibraries) {
        std::vector<std::string> symbols;
        const std::string path = folder + "/lib" + library + ".a";
        if (!ArchiveSymbols(path, symbols)) {
            std::cerr << "cannot read the symbol index of " << path << "\n";
            return 1;
        }
        std::set<std::string> names;
        for (const std::string& s : symbols) {
            const std::string n = FunctionName(s);
            if (!n.empty())
                names.insert(n);
        }
        std::set<std::string> stems;
        for (const std::string& n : names)
            if (n.size() > 1 && n.back() == 'A' && names.count(n.substr(0, n.size() - 1) + "W"))
                stems.insert(n.substr(0, n.size() - 1));
        names.insert(stems.begin(), stems.end());
        for (const std::string& n : names)
            if (taken.insert(Lower(n)).second)
                table.emplace_back(n, library);
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << "[functions]\r\n";
    for (const auto& [name, library] : table)
        out << name << "=" << library << "\r\n";
    out.close();
    if (!out) {
        std::cerr << "cannot write " << argv[2] << "\n";
        return 1;
    }
    std::cout << table.size() << " functions\n";
    return 0;
}
