#include "recording_object.h"

#include "velograph/dispatch/error.h"
#include "velograph/dispatch/members.h"
#include "velograph/model/number_text.h"

#include <algorithm>
#include <stdexcept>
#include <map>

namespace shell {

struct Recorder::State {
    std::string rootType;
    std::vector<RecordedCall> calls;
    std::map<std::string, Answer, std::less<>> answers;

    const Answer* answerFor(std::string_view path) const
    {
        if (auto it = answers.find(path); it != answers.end()) {
            return &it->second;
        }
        // Without the root's name: "Velograph.CurveList.Count" is also "CurveList.Count".
        if (path.starts_with(rootType) && path.size() > rootType.size() && path[rootType.size()] == '.') {
            if (auto it = answers.find(path.substr(rootType.size() + 1)); it != answers.end()) {
                return &it->second;
            }
        }
        return nullptr;
    }
};

namespace {

class RecordingObject : public velograph::Object {
public:
    RecordingObject(std::weak_ptr<Recorder::State> state, std::string type, std::string path)
        : state_(std::move(state)), type_(std::move(type)), path_(std::move(path))
    {
    }

    const std::string& path() const { return path_; }

    std::string_view typeName() const override { return type_; }

    std::string_view memberName(int member) const override
    {
        const velograph::dispatch::Member* m = find(member);
        return m ? m->name : std::string_view{};
    }

    velograph::Variant invoke(int member, velograph::Kind kind, std::span<velograph::Variant> args) override
    {
        auto state = state_.lock();
        if (!state) {
            throw velograph::Error(type_, memberName(member), "the recorder that made this object is gone");
        }
        const velograph::dispatch::Member* m = find(member);
        RecordedCall call{path_ + "." + (m ? std::string(m->name) : "#" + std::to_string(member)), kind, {},
            m && !m->returns.empty()};
        for (const velograph::Variant& a : args) {
            call.args.push_back(describe(a));
        }
        state->calls.push_back(call);
        if (!m) {
            throw velograph::Error(type_, "#" + std::to_string(member), "member not found");
        }
        if (kind == velograph::Kind::Put) {
            return {};
        }
        if (const Recorder::Answer* answer = state->answerFor(call.path)) {
            return (*answer)(args);
        }
        if (!m->returns.empty()) {
            return velograph::ObjectRef(std::make_shared<RecordingObject>(state_, std::string(m->returns), call.path));
        }
        return {};
    }

private:
    const velograph::dispatch::Member* find(int member) const
    {
        return velograph::dispatch::rowOf(velograph::dispatch::members::tableOf(type_), member);
    }

    std::weak_ptr<Recorder::State> state_;
    std::string type_;
    std::string path_;
};

template <class Range, class Each>
std::string list(std::string_view prefix, const Range& values, Each each)
{
    std::string text(prefix);
    text.append("[").append(std::to_string(values.size())).append("]{");
    bool first = true;
    for (const auto& v : values) {
        if (!first) {
            text.append(", ");
        }
        first = false;
        text.append(each(v));
    }
    return text.append("}");
}

} // namespace

std::string describe(const velograph::Variant& v)
{
    using velograph::VarType;
    switch (v.type()) {
    case VarType::Empty: return "Empty";
    case VarType::I2: return "I2 " + std::to_string(v.i2());
    case VarType::I4: return "I4 " + std::to_string(v.i4());
    case VarType::R8: return "R8 " + velograph::model::numberText(v.r8());
    case VarType::Bool: return v.boolean() ? "B true" : "B false";
    case VarType::String: return "S \"" + v.string() + "\"";
    case VarType::DoubleArray: return list("A", v.doubles().values(), velograph::model::numberText);
    case VarType::VariantArray: return list("V", v.variants(), describe);
    case VarType::Object: {
        if (auto* r = dynamic_cast<const RecordingObject*>(v.object().get())) {
            return "Object " + r->path();
        }
        return v.object() ? "Object " + std::string(v.object()->typeName()) : "Object Nothing";
    }
    case VarType::ByRef: return "&" + describe(v.target());
    }
    return "?";
}

std::string RecordedCall::line() const
{
    std::string text(velograph::kindName(kind));
    text.append(" ").append(path);
    std::size_t indexed = args.size();
    if (kind == velograph::Kind::Put && indexed > 0) {
        --indexed;
    }
    if (indexed > 0 || kind == velograph::Kind::Call) {
        text.append("(");
        for (std::size_t i = 0; i < indexed; ++i) {
            text.append(i ? ", " : "").append(args[i]);
        }
        text.append(")");
    }
    if (kind == velograph::Kind::Put && !args.empty()) {
        text.append(" = ").append(args.back());
    }
    return text;
}

Recorder::Recorder(std::string rootType) : state_(std::make_shared<State>())
{
    state_->rootType = rootType;
    root_ = std::make_shared<RecordingObject>(state_, rootType, rootType);
}

void Recorder::answer(std::string_view path, velograph::Variant value)
{
    answer(path, [value](std::span<velograph::Variant>) { return value; });
}

void Recorder::answerInTurn(std::string_view path, std::vector<velograph::Variant> values)
{
    if (values.empty()) {
        throw std::invalid_argument("answerInTurn needs at least one value");
    }
    auto turn = std::make_shared<std::size_t>(0);
    answer(path, [values = std::move(values), turn](std::span<velograph::Variant>) {
        const velograph::Variant& v = values[std::min(*turn, values.size() - 1)];
        ++*turn;
        return v;
    });
}

void Recorder::answer(std::string_view path, Answer answer)
{
    state_->answers.insert_or_assign(std::string(path), std::move(answer));
}

const std::vector<RecordedCall>& Recorder::calls() const { return state_->calls; }

std::vector<std::string> Recorder::lines(Lines which) const
{
    std::vector<std::string> out;
    for (const RecordedCall& c : state_->calls) {
        const bool fetch = c.kind == velograph::Kind::Get && c.returnsObject && c.args.empty();
        if (which == Lines::All || !fetch) {
            out.push_back(c.line());
        }
    }
    return out;
}

void Recorder::clear() { state_->calls.clear(); }

} // namespace shell
