// Reading and checking interface bindings from scene JSON.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/scene/Registry.h"
#include "engine/ui/OpBinding.h"

namespace engine {
namespace {

// The bodies are empty because the tests only read and check bindings and don't invoke them. What
// counts is each registered signature: no argument, one argument of each of four types, and two
// arguments.
struct BindingProbe : Component {
    void Ping() {}
    void SetFlag(bool) {}
    void SetCount(int) {}
    void SetLevel(float) {}
    void SetName(std::string) {}
    void Two(int, int) {}
    static void Register(ClassBuilder<BindingProbe>& b) {
        b.op("Ping", &BindingProbe::Ping);
        b.op("SetFlag", &BindingProbe::SetFlag);
        b.op("SetCount", &BindingProbe::SetCount);
        b.op("SetLevel", &BindingProbe::SetLevel);
        b.op("SetName", &BindingProbe::SetName);
        b.op("Two", &BindingProbe::Two);
    }
};
// Constructing this global registers the class before main() runs the tests, so the reader can
// resolve the name "BindingProbe".
AutoRegisterComponent<BindingProbe> probe("BindingProbe");

// The text must be valid JSON, since nlohmann's parse throws on a syntax error instead of
// returning false. A fresh context per call keeps one case's error out of the next.
bool parse(const char* text, OpBinding& out, std::string& error) {
    FieldContext ctx;
    bool ok = readOpBinding(nlohmann::json::parse(text), out, ctx);
    error = ctx.error;
    return ok;
}

TEST(OpBinding, AcceptedFormsKeepClassOpAndTypedArg) {
    struct Case {
        const char* json;
        const char* op;
        bool hasArg;
        ValueType argType;
    } cases[] = {
        {R"("BindingProbe.Ping")", "Ping", false, ValueType::None},
        {R"({"call": "BindingProbe.Ping"})", "Ping", false, ValueType::None},
        {R"("BindingProbe.SetFlag")", "SetFlag", false, ValueType::None},  // the event's value
        {R"({"call": "BindingProbe.SetFlag", "arg": true})", "SetFlag", true, ValueType::Bool},
        {R"({"call": "BindingProbe.SetCount", "arg": 3})", "SetCount", true, ValueType::Int},
        {R"({"call": "BindingProbe.SetCount", "arg": 4.0})", "SetCount", true, ValueType::Int},
        {R"({"call": "BindingProbe.SetLevel", "arg": 2})", "SetLevel", true, ValueType::Float},
        {R"({"call": "BindingProbe.SetName", "arg": "Zuzu"})", "SetName", true, ValueType::String},
    };
    for (const Case& c : cases) {
        OpBinding b;
        std::string error;
        ASSERT_TRUE(parse(c.json, b, error)) << c.json << ": " << error;
        EXPECT_EQ(b.className, "BindingProbe") << c.json;
        EXPECT_EQ(b.op, c.op) << c.json;
        EXPECT_EQ(b.hasArg, c.hasArg) << c.json;
        if (c.hasArg) { EXPECT_EQ(b.arg.type(), c.argType) << c.json; }
        EXPECT_TRUE(b.targetPath.empty());
    }
    OpBinding b;
    std::string error;
    ASSERT_TRUE(parse(R"({"call": "BindingProbe.SetCount", "arg": 3})", b, error));
    EXPECT_EQ(b.arg.asInt(), 3);
    ASSERT_TRUE(parse(R"({"call": "BindingProbe.SetName", "arg": "Zuzu"})", b, error));
    EXPECT_EQ(b.arg.asString(), "Zuzu");
}

TEST(OpBinding, RejectsWhatCannotBeCalledWithAReason) {
    struct Case {
        const char* json;
        // A fragment that the error must contain, so the wording around it is free to change.
        const char* mentions;
    } cases[] = {
        {R"(3)", "expected a binding"},
        {R"({"arg": 1})", "expected a binding"},
        {R"("NoDot")", "Class.Op"},
        {R"("A.B.C")", "Class.Op"},
        {R"(".Ping")", "Class.Op"},
        {R"("NoSuchClass.Ping")", "NoSuchClass"},
        {R"("BindingProbe.NoSuchOp")", "NoSuchOp"},
        {R"("BindingProbe.Two")", "at most one argument"},
        {R"({"call": "BindingProbe.Ping", "arg": 1})", "takes no argument"},
        {R"({"call": "BindingProbe.SetFlag", "arg": 1})", "bool"},
        {R"({"call": "BindingProbe.SetCount", "arg": 2.5})", "int"},
        {R"({"call": "BindingProbe.SetCount", "arg": "3"})", "int"},
        {R"({"call": "BindingProbe.SetName", "arg": 3})", "string"},
        {R"({"call": "BindingProbe.Ping", "target": 5})", "object path"},
        {R"({"call": "BindingProbe.Ping", "target": "Canvas/Nowhere"})", "Canvas/Nowhere"},
        {R"({"call": "BindingProbe.Ping", "argument": 1})", "unknown key"},
    };
    for (const Case& c : cases) {
        OpBinding b;
        // A marker that no case names as its op. A reader that stored "SetCount" before rejecting
        // the argument 2.5 would overwrite it and be caught below.
        b.op = "untouched";
        std::string error;
        EXPECT_FALSE(parse(c.json, b, error)) << c.json;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.json << " gave: " << error;
        EXPECT_EQ(b.op, "untouched") << "a failed read must leave the binding as it was: " << c.json;
    }
}

TEST(OpBinding, ListReportsTheFailingItemsPath) {
    std::vector<OpBinding> list;
    FieldContext ctx;
    // The caller supplies the path of the list itself, and the list codec adds the index. Item 0
    // reads well and item 1 fails, so the path must end in "onClick[1]", with no trace of "[0]".
    ctx.jsonPath = "objects[0].components[1].fields.onClick";
    auto j = nlohmann::json::parse(R"(["BindingProbe.Ping", "BindingProbe.Nope"])");
    EXPECT_FALSE(FieldCodec<std::vector<OpBinding>>::read(j, list, ctx));
    EXPECT_EQ(ctx.jsonPath, "objects[0].components[1].fields.onClick[1]");
    EXPECT_NE(ctx.error.find("Nope"), std::string::npos);
}

}  // namespace
}  // namespace engine
