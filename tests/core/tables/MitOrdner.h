#pragma once
// The fixture of the table file tests: a fresh folder per test, removed afterwards, and a file's
// bytes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace tabellentest {

class MitOrdner : public ::testing::Test {
protected:
    void SetUp() override
    {
        ordner = std::filesystem::temp_directory_path() /
                 ("sim-tabellen-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(ordner);
    }
    void TearDown() override { std::filesystem::remove_all(ordner); }
    std::string Datei(const std::string& name) const { return (ordner / name).string(); }

    std::filesystem::path ordner;
};

inline std::string Inhalt(const std::string& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    std::stringstream s;
    s << ein.rdbuf();
    return s.str();
}

} // namespace tabellentest
