// Feeds the fuzzer's entry point the files it is given, or those in the folders it is given, without the fuzzer: the
// build compiles the entry point with the game, so a change to a reader cannot leave it behind.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv)
{
    std::set<std::filesystem::path> inputs;
    for (int index = 1; index < argc; ++index)
    {
        const std::filesystem::path path = argv[index];
        if (!std::filesystem::is_directory(path))
            inputs.insert(path);
        else
            for (const auto& entry : std::filesystem::directory_iterator(path))
                inputs.insert(entry.path());
    }
    if (inputs.empty())
    {
        std::cerr << "usage: " << argv[0] << " FILE_OR_FOLDER...\n";
        return 2;
    }

    for (const std::filesystem::path& input : inputs)
    {
        std::ifstream file(input, std::ios::binary);
        if (!file)
        {
            std::cerr << "cannot read " << input.string() << "\n";
            return 1;
        }
        const std::string text(std::istreambuf_iterator<char>(file), {});
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    }
    std::cout << inputs.size() << " inputs read back unchanged\n";
    return 0;
}
