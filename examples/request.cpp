// The smallest caller, standing in for the camera component: loads the library and makes one request.
#include <pq_setting.h>

#include <cstdlib>
#include <dlfcn.h>
#include <fstream>
#include <iostream>

namespace {

int fail(const std::string& message)
{
    std::cerr << "request: " << message << '\n';
    return EXIT_FAILURE;
}

}

int main(int argc, char** argv)
{
    // argc counts the program name, so three arguments make 4 and the optional block file makes 5.
    if (argc != 4 && argc != 5)
        return fail("usage: request LIBRARY MODULE USE_CASE [BLOCK_FILE]");
    const char* const module_name = argv[2];
    const char* const use_case = argv[3];
    const char* const block_file = argc == 5 ? argv[4] : nullptr;

    // RTLD_NOW resolves every function symbol at load, so an unresolved one is reported here
    // through dlerror() and not at a later call.
    void* const library = dlopen(argv[1], RTLD_NOW);
    if (library == nullptr)
        return fail(dlerror());
    // decltype only borrows the type from the header and evaluates nothing, so this program need
    // not be linked against the library.
    const auto get_size = reinterpret_cast<decltype(&getPqSettingSize)>(dlsym(library, "getPqSettingSize"));
    const auto get_setting = reinterpret_cast<decltype(&getPqSetting)>(dlsym(library, "getPqSetting"));
    if (get_size == nullptr || get_setting == nullptr)
        return fail(std::string(argv[1]) + " is not a tuning library");

    const int size = get_size();
    std::vector<char> block(static_cast<std::size_t>(size));
    char key[pq::key_capacity];
    // The use case comes first here but second on the command line. A refusal leaves `key`
    // uninitialised, so it may be printed only after a result of 0.
    const int result = get_setting(use_case, key, module_name, block.data(), size);
    dlclose(library);
    if (result != 0)
        return fail("the library refused the request");
    if (!(std::cout << key << '\n' << std::flush))
        return fail("cannot print the key");

    if (block_file != nullptr) {
        std::ofstream file(block_file, std::ios::binary);
        file.write(block.data(), size);
        // Closing writes out what is still buffered, so the one test below catches a failed open,
        // write or close.
        file.close();
        if (!file)
            return fail(std::string("cannot write ") + block_file);
    }
    return EXIT_SUCCESS;
}
