// The automation runner's grammar and exit statuses, on an empty content folder.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <stdexcept>

#include "engine/automation/LayoutCheck.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/platform/GameHost.h"
#include "engine/scene/Registry.h"
#include "engine/store/Store.h"

namespace {

// A counter that several objects carry, for `field PATH Class.name` and `call PATH Class.Op`.
class RunnerProbe : public engine::Component {
public:
    int n = 0;
    std::vector<float> v;
    void Add(int k) { n += k; }
    static void Register(engine::ClassBuilder<RunnerProbe>& b) {
        b.field("n", &RunnerProbe::n);
        b.field("v", &RunnerProbe::v);
        b.op("Add", &RunnerProbe::Add);
    }
};
ZUZU_REGISTER_COMPONENT(RunnerProbe)

// A component whose operations the scripts below call: one counts, one fails half-way.
struct FailingProbe : engine::Component {
    static inline int count = 0;
    void Count() { ++count; }
    // A delayed call of a name the class does not have: the game logs it and goes on.
    void Misspelt() { Invoke("Cuont", 0); }
    void Fail() {
        ++count;
        throw std::runtime_error("out of milk");
    }
    static void Register(engine::ClassBuilder<FailingProbe>& b) {
        b.staticField("count", &FailingProbe::count);
        b.op("Count", &FailingProbe::Count);
        b.op("Fail", &FailingProbe::Fail);
        b.op("Misspelt", &FailingProbe::Misspelt);
        b.reset([] { count = 0; });
    }
};
engine::AutoRegisterComponent<FailingProbe> registerFailingProbe("FailingProbe");

struct RunnerWorld {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zuzu-runner-" + std::to_string(std::random_device{}()));
    RunnerWorld() {
        std::filesystem::create_directories(dir / "content/scenes");
        std::ofstream(dir / "content/scenes/Empty.scene.json")
            << R"({ "objects": [ { "name": "Thing", "components": [ { "type": "FailingProbe" } ] },
            { "name": "A", "components": [ { "type": "RunnerProbe", "fields": { "n": 1, "v": [1.5, 2] } } ] },
            { "name": "B", "components": [ { "type": "RunnerProbe", "fields": { "n": 2 } } ] } ] })";
    }
    ~RunnerWorld() { std::filesystem::remove_all(dir); }
    int run(const std::string& script, std::string* out = nullptr) {
        engine::HostConfig c;
        c.contentDir = dir / "content";
        c.dataDir = dir / "data";
        c.firstScene = "Empty";
        c.settableClock = true;
        engine::GameHost host(c);
        std::ostringstream o;
        engine::ScriptRunner r(host, o);
        int status = r.run(script, "test.zz");
        if (out) *out = o.str();
        return status;
    }
};

TEST(ScriptRunner, TokenizerKeepsQuotedSpacesAndEscapes) {
    std::vector<std::string> w;
    std::string err;
    ASSERT_TRUE(engine::ScriptRunner::tokenize(R"(store string Name "Mr \"Z\" \\ x")", w, err));
    ASSERT_EQ(w.size(), 4u);
    EXPECT_EQ(w[3].substr(1), "Mr \"Z\" \\ x");
    EXPECT_FALSE(engine::ScriptRunner::tokenize("print \"open", w, err));
}

TEST(ScriptRunner, ExitStatuses) {
    RunnerWorld w;
    EXPECT_EQ(w.run("store int A 5\nexpect store.int A == 5\n"), 0);
    EXPECT_EQ(w.run("store int A 5\nexpect store.int A == 6\nexpect store.int A == 5\n"), 1);
    // Wrong scripts: unknown command, unknown class, operator, missing scene, bad number.
    for (const char* bad :
         {"dance\n", "start\nwhere NoSuchClass\n", "store int A 1\nexpect store.int A ~= 1\n", "start Nowhere\n",
          "store int A five\n", "frames 2\n", "start\ncall Nope.Op\n", "start\ntap Empty:Missing\n"})
        EXPECT_EQ(w.run(bad), 2) << bad;
    // Spans of time that are no real span, or longer than a year.
    for (const char* bad : {"start\nwait inf\n", "start\nwait nan\n", "start\nwait 1e30\n", "start\nwait 31700000\n",
                            "start\nwait -1\n", "start\nbackground inf\n", "start\nbackground -inf\n",
                            "start\nbackground nan\n", "start\nbackground 1e30\n", "start\nbackground -31700000\n"})
        EXPECT_EQ(w.run(bad), 2) << bad;
    EXPECT_EQ(w.run("start\nwait 0.5\nbackground 86400\nbackground -60\n"), 0);
}

TEST(ScriptRunner, AMissingNameTheGameLogsFailsTheScriptUnlessItIsDeclared) {
    RunnerWorld w;
    const std::string provoke = "start\ncall FailingProbe.Misspelt\nframes 1\n";
    EXPECT_EQ(w.run(provoke), 1) << "the game logged an operation that is not there";
    EXPECT_EQ(w.run("#! expect-error has no operation \"Cuont\"\n" + provoke), 0) << "the script means it";
    EXPECT_EQ(w.run("#! expect-error has no operation \"Count\"\n" + provoke), 1) << "another name is not declared";
    EXPECT_EQ(w.run("#! expect-error no sound named 'x'\nstart\nframes 1\n"), 1) << "a declared line that never comes";
    EXPECT_EQ(w.run("start\ncall FailingProbe.Count\nframes 1\n"), 0);
}

TEST(ScriptRunner, OutputIsOneJsonObjectPerLine) {
    RunnerWorld w;
    std::string out;
    EXPECT_EQ(
        w.run("store string S \"a b\"\nprint store.string S\nexpect store.has S == true\nstart\nprint scene.active\n",
              &out),
        0);
    EXPECT_EQ(out,
              "{\"line\":2,\"expr\":\"store.string S\",\"value\":\"a b\"}\n"
              "{\"line\":3,\"expect\":\"store.has S == true\",\"ok\":true,\"value\":true}\n"
              "{\"line\":5,\"expr\":\"scene.active\",\"value\":\"Empty\"}\n");
}

TEST(ScriptRunner, ToleranceAndComparisons) {
    RunnerWorld w;
    EXPECT_EQ(w.run("store float F 1.05\nexpect store.float F == 1 ~0.1\nexpect store.float F > 1\nexpect store.float "
                    "F <= 1.05\n"),
              0);
    EXPECT_EQ(w.run("store float F 1.05\nexpect store.float F == 1 ~0.01\n"), 1);
    // Lists compare element by element, numbers whatever their type.
    EXPECT_EQ(
        w.run("start\nexpect field Empty:B RunnerProbe.n == 2.0\nexpect field Empty:A RunnerProbe.v == [1.5,2]\n"), 0);
    EXPECT_EQ(w.run("start\nexpect field Empty:A RunnerProbe.v == [1.5,2.5]\n"), 1);
    EXPECT_EQ(w.run("start\nexpect field Empty:A RunnerProbe.v == [1.5]\n"), 1);
}

TEST(ScriptRunner, PathFormsReachTheComponentOnThatObject) {
    RunnerWorld w;
    std::string out;
    EXPECT_EQ(w.run("start\n"
                    "expect field RunnerProbe.n == 1\n"
                    "expect field Empty:B RunnerProbe.n == 2\n"
                    "call Empty:B RunnerProbe.Add 40\n"
                    "call RunnerProbe.Add 10\n"
                    "expect field B RunnerProbe.n == 42\n"
                    "expect field Empty:A RunnerProbe.n == 11\n"
                    "expect time.scale == 1\n"
                    "expect count RunnerProbe == 2\n",
                    &out),
              0)
        << out;
    // An object without the class, a path that names nothing, a move with no pointer held.
    for (const char* bad : {"start\ncall Empty:Thing RunnerProbe.Add 1\n", "start\ncall Empty:Nope RunnerProbe.Add 1\n",
                            "start\nprint field Empty:Nope RunnerProbe.n\n", "start\nmove-at 10 10 5\n",
                            "start\nmove Empty:A 3\n", "start\npress-at 10\n"})
        EXPECT_EQ(w.run(bad), 2) << bad;
}

TEST(ScriptRunner, ACallThatFailsInTheGameFailsTheScriptAtItsLine) {
    RunnerWorld w;
    std::string out;
    testing::internal::CaptureStderr();
    // The failing call does not stop the script: the lines after it run, as after a false expect.
    int status = w.run(
        "start\ncall FailingProbe.Count\ncall FailingProbe.Fail\ncall FailingProbe.Count\n"
        "expect field FailingProbe.count == 3\n",
        &out);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    EXPECT_NE(err.find("line 3: `call FailingProbe.Fail` failed: FailingProbe.Fail failed: out of milk"),
              std::string::npos)
        << err;
    EXPECT_NE(out.find("\"ok\":true"), std::string::npos) << out;
    // Calls that run to their end leave the status alone; a call the script gets wrong is a wrong script.
    EXPECT_EQ(w.run("start\ncall FailingProbe.Count\n"), 0);
    EXPECT_EQ(w.run("start\ncall FailingProbe.Count 5\n"), 2);
}

// A `store` whose flush does not reach the disk fails the run (exit 1) and names its line;
// the script goes on, as after a failed expectation.
TEST(ScriptRunner, AStoreThatCannotBeSavedFailsTheRunAtItsLine) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path& data)> make;
    };
    const Case cases[] = {
        {"the data folder is a file", [](const std::filesystem::path& data) { std::ofstream(data) << "x"; }},
        {"the save is of a newer version",
         [](const std::filesystem::path& data) {
             std::filesystem::create_directories(data);
             auto store = engine::Store::open(data);
             store->setInt("A", 1);
             store->flush();
             store.reset();
             sqlite3* db = nullptr;
             sqlite3_open((data / "prefs.sqlite3").c_str(), &db);
             sqlite3_exec(db, "UPDATE meta SET value = 9 WHERE name = 'version'", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunnerWorld w;
        c.make(w.dir / "data");
        std::string out;
        ::testing::internal::CaptureStderr();
        const int status = w.run("# saves\nstore int A 5\nexpect store.int A == 5\n", &out);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 1);
        EXPECT_NE(err.find("test.zz:2: the store could not be flushed"), std::string::npos) << err;
        EXPECT_NE(out.find("\"line\":3"), std::string::npos) << "the script stopped at the failed flush";
    }
    RunnerWorld healthy;
    EXPECT_EQ(healthy.run("store int A 5\nstore delete A\n"), 0);
}

// Bytes that are not UTF-8, in a script or a stored string, never end the run: the output
// stays one line of valid JSON, with U+FFFD in their place.
TEST(ScriptRunner, BytesThatAreNotUtf8AreReplacedInTheOutput) {
    RunnerWorld w;
    std::string out;
    EXPECT_EQ(w.run("store string S \"a\xff\xfe"
                    "b\"\nprint store.string S\nexpect store.string S == \"\xc3\"\n",
                    &out),
              1);
    EXPECT_NE(out.find("{\"line\":2,\"expr\":\"store.string S\",\"value\":\"a\xEF\xBF\xBD"), std::string::npos) << out;
    EXPECT_NE(out.find("\"line\":3"), std::string::npos) << out;
}

// The layout check's allowed pairs are path patterns: `*` takes any run, backtracking where a
// first guess fails.
TEST(LayoutCheck, PatternsMatchWholePaths) {
    struct Case {
        const char* pattern;
        const char* path;
        bool match;
    } cases[] = {
        {"Main:Canvas/HUD/Panel", "Main:Canvas/HUD/Panel", true},
        {"Main:Canvas/HUD/Panel", "Main:Canvas/HUD/Panel/Label", false},
        {"Main:Canvas/HUD/CaseTab*", "Main:Canvas/HUD/CaseTab/Tab/Closed", true},
        {"*Sparkle*", "Main:LevelUI/LevelPanel/Cards/Burst/Sparkle3", true},
        {"Promotion:*/Offer/Price", "Promotion:Canvas/Panel/Offers/Food0/Offer/Price", true},
        {"Promotion:*/Offer/Price", "Promotion:Canvas/Panel/Offers/Food0/Offer/Price/Coin", false},
        {"*a*b", "xaxbxab", true},
        {"*a*b", "xaxbxa", false},
        {"*", "", true},
        {"edge", "edge", true},
        {"", "x", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::LayoutCheck::matches(c.pattern, c.path), c.match) << c.pattern << " / " << c.path;
}

}  // namespace

// A script from a pipe (`--script -`): a wrong line is answered and skipped rather than ending
// the run, so a driver that sends a step for an object that has just gone goes on; the status
// still says something was wrong.
TEST(ScriptRunner, StreamGoesOnPastAWrongLine) {
    RunnerWorld w;
    engine::HostConfig c;
    c.contentDir = w.dir / "content";
    c.dataDir = w.dir / "data";
    c.firstScene = "Empty";
    c.settableClock = true;
    engine::GameHost host(c);
    std::ostringstream o;
    engine::ScriptRunner r(host, o);
    std::istringstream in("start\ntap Nowhere\nprint field A RunnerProbe.n\nfrobnicate\nprint field B RunnerProbe.n\n");
    EXPECT_EQ(r.runStream(in, "stdin"), 1);
    const std::string out = o.str();
    EXPECT_NE(out.find(R"({"line":2,"wrong":"no object at \"Nowhere\""})"), std::string::npos) << out;
    EXPECT_NE(out.find(R"({"line":3,"expr":"field A RunnerProbe.n","value":1})"), std::string::npos) << out;
    EXPECT_NE(out.find(R"({"line":4,"wrong":)"), std::string::npos) << out;
    EXPECT_NE(out.find(R"({"line":5,"expr":"field B RunnerProbe.n","value":2})"), std::string::npos) << out;
}
