// The contract every store keeps, run against each implementation. For the SQLite store every
// check reads from a freshly reopened store, so it also proves what reached the file.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "StoreTestDir.h"
#include "platform/core/Log.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/SqliteStore.h"

namespace pf {
namespace {

using namespace std::string_literals;

enum class Kind { Memory, Sqlite };

class KeyValueStoreTest : public testing::TestWithParam<Kind> {
  protected:
    void SetUp() override { Reopen(); }
    void TearDown() override { EXPECT_EQ(log_.Count(LogLevel::Error), allowedErrors_); }

    // Drops the store and opens it again; the memory store has nothing to reopen.
    void Reopen() {
        if (GetParam() == Kind::Memory) {
            if (!store_) store_ = std::make_unique<MemoryStore>();
            return;
        }
        store_.reset();
        store_ = std::make_unique<SqliteStore>(dir_.Path() / "data");
    }

    KeyValueStore& Store() { return *store_; }

    LogCapture log_;
    int allowedErrors_ = 0;
    StoreTestDir dir_;
    std::unique_ptr<KeyValueStore> store_;
};

using Value = std::variant<int, float, std::string>;

void Set(KeyValueStore& store, const std::string& key, const Value& value) {
    if (auto* i = std::get_if<int>(&value)) store.SetInt(key, *i);
    if (auto* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
    if (auto* s = std::get_if<std::string>(&value)) store.SetString(key, *s);
}

// Reads key with the type of expected, using a default that differs from it.
void ExpectStored(const KeyValueStore& store, const std::string& key, const Value& expected) {
    if (auto* i = std::get_if<int>(&expected)) {
        EXPECT_EQ(store.GetInt(key, ~*i), *i);
    } else if (auto* f = std::get_if<float>(&expected)) {
        float read = store.GetFloat(key, *f == 1.0f ? 2.0f : 1.0f);
        if (std::isnan(*f)) {
            EXPECT_TRUE(std::isnan(read));
        } else {
            EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(*f))
                << read << " != " << *f;
        }
    } else {
        const auto& s = std::get<std::string>(expected);
        EXPECT_EQ(store.GetString(key, s + "?"), s);
    }
}

TEST_P(KeyValueStoreTest, MissingKeysReadAsTheDefaultAndStayMissing) {
    EXPECT_EQ(Store().GetInt("PuzzleCoin", 7), 7);
    EXPECT_EQ(Store().GetFloat("SoundVol", 1.0f), 1.0f);
    EXPECT_EQ(Store().GetString("name", "none"), "none");
    EXPECT_FALSE(Store().HasKey("PuzzleCoin"));
    Reopen();
    EXPECT_FALSE(Store().HasKey("PuzzleCoin"));
    EXPECT_FALSE(Store().HasKey("SoundVol"));
    EXPECT_FALSE(Store().HasKey("name"));
}

TEST_P(KeyValueStoreTest, ValuesRoundTripExactly) {
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<std::pair<std::string, Value>> cases = {
        {"zero", 0},
        {"minus one", -1},
        {"int min", std::numeric_limits<int>::min()},
        {"int max", std::numeric_limits<int>::max()},
        {"vol", 0.54f},
        {"negative zero", -0.0f},
        {"tiny", std::numeric_limits<float>::denorm_min()},
        {"float max", std::numeric_limits<float>::max()},
        {"inf", inf},
        {"minus inf", -inf},
        {"nan", std::numeric_limits<float>::quiet_NaN()},
        {"empty text", ""s},
        {"text", "Gem Grid"s},
        {"nul inside", "a\0b"s},
        {"utf8", "Ünïcødé ✓"s},
        {"long", std::string(100000, 'x')},
        {"'; DROP TABLE kv; --", "'); DELETE FROM kv; --"s},
        {"", 5},
        {"key\0with nul"s, 6},
    };
    for (const auto& [key, value] : cases) Set(Store(), key, value);
    Store().Save();
    Reopen();
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE("key '" + key + "'");
        EXPECT_TRUE(Store().HasKey(key));
        ExpectStored(Store(), key, value);
    }
}

// Each key is set with one type and then another; only the last value and type remain, and a
// read with any other type returns the default.
TEST_P(KeyValueStoreTest, ALaterSetReplacesTheValueAndItsType) {
    const std::vector<Value> samples = {11, 2.5f, "text"s};
    const std::vector<Value> others = {22, 4.5f, "other"s};
    auto keyOf = [](size_t first, size_t second) {
        return "k" + std::to_string(first) + std::to_string(second);
    };
    for (size_t first = 0; first < samples.size(); ++first) {
        for (size_t second = 0; second < samples.size(); ++second) {
            Set(Store(), keyOf(first, second), others[first]);
            Set(Store(), keyOf(first, second), samples[second]);
        }
    }
    Reopen();
    for (size_t first = 0; first < samples.size(); ++first) {
        for (size_t second = 0; second < samples.size(); ++second) {
            const std::string key = keyOf(first, second);
            SCOPED_TRACE(key);
            ExpectStored(Store(), key, samples[second]);
            EXPECT_EQ(Store().GetInt(key, -9), second == 0 ? 11 : -9);
            EXPECT_EQ(Store().GetFloat(key, -9.0f), second == 1 ? 2.5f : -9.0f);
            EXPECT_EQ(Store().GetString(key, "def"), second == 2 ? "text" : "def");
            EXPECT_TRUE(Store().HasKey(key));
        }
    }
    // The file's store names each key read with another type once; reading them is not wrong,
    // but a stored value nobody can read is worth a line.
    allowedErrors_ = GetParam() == Kind::Sqlite ? 9 : 0;
}

TEST_P(KeyValueStoreTest, DeleteRemovesOnlyItsKeyAndDeleteAllEverything) {
    Store().SetInt("a", 1);
    Store().SetFloat("b", 2.0f);
    Store().SetString("c", "3");
    Store().DeleteKey("b");
    Store().DeleteKey("never set");
    Reopen();
    EXPECT_EQ(Store().GetInt("a", 0), 1);
    EXPECT_FALSE(Store().HasKey("b"));
    EXPECT_EQ(Store().GetString("c", ""), "3");

    Store().DeleteAll();
    Store().SetInt("after", 4);
    Reopen();
    EXPECT_FALSE(Store().HasKey("a"));
    EXPECT_FALSE(Store().HasKey("c"));
    EXPECT_EQ(Store().GetInt("after", 0), 4);
}

INSTANTIATE_TEST_SUITE_P(Stores, KeyValueStoreTest, testing::Values(Kind::Memory, Kind::Sqlite),
                         [](const testing::TestParamInfo<Kind>& info) {
                             return info.param == Kind::Memory ? "Memory" : "Sqlite";
                         });

}  // namespace
}  // namespace pf
