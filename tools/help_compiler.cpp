// Compiles the help pages into one compiled help file:
//   help_compiler --output FILE --root DIR --title TEXT --contents TOC --default PAGE
//                 [--name NAME] [--map ID=PAGE]... FILE...
// FILEs are taken relative to DIR and keep that relative name inside the container.

#include "chm_writer.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::pair<std::uint32_t, std::string> parseMapping(const std::string& text)
{
    const auto eq = text.find('=');
    std::uint32_t id = 0;
    const char* end = text.data() + (eq == std::string::npos ? text.size() : eq);
    const auto [ptr, ec] = std::from_chars(text.data(), end, id);
    if (eq == std::string::npos || ec != std::errc{} || ptr != end || eq + 1 == text.size())
        throw std::runtime_error("--map wants ID=PAGE, got \"" + text + "\"");
    return {id, text.substr(eq + 1)};
}

int run(int argc, char** argv)
{
    tools::ChmContents contents;
    std::filesystem::path output, root = ".";
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                throw std::runtime_error(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--output") output = value();
        else if (arg == "--root") root = value();
        else if (arg == "--title") contents.title = value();
        else if (arg == "--contents") contents.contentsFile = value();
        else if (arg == "--default") contents.defaultTopic = value();
        else if (arg == "--name") contents.compiledName = value();
        else if (arg == "--map") contents.contextMap.push_back(parseMapping(value()));
        else if (arg.starts_with("--")) throw std::runtime_error("unknown option " + arg);
        else files.push_back(arg);
    }
    if (output.empty())
        throw std::runtime_error("--output is missing");
    if (contents.compiledName.empty())
        contents.compiledName = output.stem().string();
    for (const std::string& name : files)
        contents.files.emplace_back(name, readFile(root / name));

    const auto bytes = tools::writeChm(contents);
    if (output.has_parent_path())
        std::filesystem::create_directories(output.parent_path());
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush())
        throw std::runtime_error("cannot write " + output.string());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "help_compiler: " << e.what() << '\n';
        return 1;
    }
}
