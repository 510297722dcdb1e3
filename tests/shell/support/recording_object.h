#pragma once
// A stand-in for the control in program tests: objects that record every call made on them,
// as the chain of member names from the root ("Velograph.LimitList.Add"), the kind of use and
// each argument's type and value, and that answer with what the test has set. Members come from
// the control's own member tables, so a number the tables lack fails here as on the control.
//
//     shell::Recorder rec;
//     rec.answer("CurveList.Count", velograph::Variant(std::int32_t{0}));
//     shell::Velograph Velograph1{rec.root()};
//     ...run the handler...
//     EXPECT_TRUE(shell::callsMatch(rec.lines(), {"put Velograph.Ticker.Interval = I2 500", ...}));

#include "velograph/dispatch/object.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

struct RecordedCall {
    std::string path;               // member names from the root, "Velograph.CurveList.Add"
    velograph::Kind kind;           // get, put or call
    std::vector<std::string> args;  // each as describe() gives it, in call order
    bool returnsObject = false;     // the member hands out an object of the control

    // "call Velograph.CurveList.Add(S "Curve1", R8 0, ...)"; a put shows its value after " = ".
    std::string line() const;
};

// The text of one argument: "I2 500", "R8 0.002", "B true", "S "upper"", "A[2]{0.5, 1}",
// "V[2]{R8 1, I4 2}", "Object Velograph.CurveList.Item.Data", "&I4 17" for a by-reference one.
std::string describe(const velograph::Variant& v);

class Recorder {
public:
    // What a member answers: it sees the call's arguments and may assign by-reference ones.
    using Answer = std::function<velograph::Variant(std::span<velograph::Variant> args)>;

    explicit Recorder(std::string rootType = "Velograph");

    // The recording control. Its objects stay usable while this recorder lives.
    velograph::ObjectRef root() const { return root_; }

    // Sets what gets and calls of `path` return, every time until set again. `path` is the
    // chain with or without the root's name: "CurveList.Count" or "Velograph.CurveList.Count".
    // Members without an answer return a fresh recording object when they hand out an object
    // and Empty otherwise.
    void answer(std::string_view path, velograph::Variant value);
    void answer(std::string_view path, Answer answer);
    // Answers `values` one after the other, the last one from then on: "CurveList.Count" is 0
    // for a window's first cycle and 1 after it.
    void answerInTurn(std::string_view path, std::vector<velograph::Variant> values);

    const std::vector<RecordedCall>& calls() const;
    // One line per call; Leaves leaves out the gets that only fetch a sub-object on the way.
    enum class Lines { All, Leaves };
    std::vector<std::string> lines(Lines which = Lines::All) const;
    void clear();

    struct State;

private:
    std::shared_ptr<State> state_;
    velograph::ObjectRef root_;
};

} // namespace shell
