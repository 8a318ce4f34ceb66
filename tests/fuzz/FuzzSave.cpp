// The save (prefs.sqlite3) over any bytes, as the game finds it at start: a damaged or foreign
// file must open (moved aside, or read as far as it is sound) without a crash, every key must
// read back as the type the store says it has, and a write and a flush must go on working.
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/store/Store.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    static const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zuzu-fuzz-save-" + std::to_string(getpid()));
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir);
    {
        std::ofstream out(dir / engine::Store::kFileName, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    {
        auto store = engine::Store::open(dir);
        for (const std::string& key : store->keys()) {
            const auto type = store->typeOf(key);
            if (!type) std::abort();
            if (*type == engine::Store::ValueType::Int) (void)store->getInt(key);
            else if (*type == engine::Store::ValueType::Float) (void)store->getFloat(key);
            else (void)store->getString(key);
        }
        store->setInt("FuzzCounter", 7);
        store->setString("FuzzText", "x");
        store->flush();
        if (store->getInt("FuzzCounter", 0) != 7 || store->getString("FuzzText") != "x") std::abort();
    }
    return 0;
}
