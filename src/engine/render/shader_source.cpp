/*
 * Turns the text of a shader into a ShaderSource. Parse hands the lines one by one to a Parser,
 * which appends plain GLSL to the section that is open and reads lines beginning with @ as
 * directives. State directives go through a table of setters, so that a fixed word and a word
 * bound to a property end in the same function. Order matters: text before the first @pass is
 * shared by the stages, while state and stages need an open pass.
 */
#include "engine/render/shader_source.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"

namespace kavrix {
namespace {

using Words = std::span<const std::string>;
using Names = std::span<const std::string_view>;

constexpr std::string_view kSwitchNames[] = {"Off", "On"};
// The index is cast to PropertyKind, so the order must be that of the enum.
constexpr std::string_view kKindNames[] = {"float", "vector", "color", "texture"};

// Each instantiation is a plain function, so its address fits both StateWord and StateBinding.
template <auto... Members>
void Assign(RenderState& state, int value) {
    ((state.*Members = static_cast<std::remove_reference_t<decltype(state.*Members)>>(value)), ...);
}

// One word of a state directive. The words of a directive follow each other here; all but the first may be left out.
struct StateWord {
    std::string_view directive;
    // Empty when the word is an integer and not a name.
    Names names;
    void (*apply)(RenderState&, int);
};

using S = RenderState;
// Rows of one directive must stay together, in the order of its words. The first two words of
// @blend set colour and alpha alike; a third and fourth then overwrite alpha alone.
constexpr StateWord kStateWords[] = {
    {"blend", kBlendNames, Assign<&S::sourceColor, &S::sourceAlpha>},
    {"blend", kBlendNames, Assign<&S::destinationColor, &S::destinationAlpha>},
    {"blend", kBlendNames, Assign<&S::sourceAlpha>},
    {"blend", kBlendNames, Assign<&S::destinationAlpha>},
    {"cull", kCullNames, Assign<&S::cull>},
    {"zwrite", kSwitchNames, Assign<&S::depthWrite>},
    {"ztest", kCompareNames, Assign<&S::depthTest>},
    {"colormask", {}, Assign<&S::colorMask>},
    {"stencil", {}, Assign<&S::stencilReference>},
    {"stencil", kCompareNames, Assign<&S::stencilTest>},
    {"stencil", kStencilOpNames, Assign<&S::stencilPass>},
    {"stencil", {}, Assign<&S::stencilReadMask>},
    {"stencil", {}, Assign<&S::stencilWriteMask>},
};

std::optional<int> IndexOf(Names names, std::string_view word) {
    const auto found = std::ranges::find(names, word);
    if (found == names.end()) return std::nullopt;
    return static_cast<int>(found - names.begin());
}

template <class T>
T Require(std::optional<T> value, std::string_view word) {
    if (!value) throw std::runtime_error(Format("\"{0}\" makes no sense here", word));
    return *value;
}

Vector4 ParseFallback(PropertyKind kind, Words values) {
    if (kind == PropertyKind::Texture) {
        constexpr std::string_view kNames[] = {"black", "white"};
        // "black" has index 0 and gives zeros; "white", or no word at all, gives ones.
        return values.empty() || Require(IndexOf(kNames, values[0]), values[0]) ? Vector4::one() : Vector4::zero();
    }
    // Must precede the loop, which would otherwise write past the fourth component.
    if (values.size() > 4) throw std::runtime_error("a property has at most four numbers");
    Vector4 fallback = kind == PropertyKind::Color ? Vector4::one() : Vector4::zero();
    // Components left out keep their default: a color with "0.5 0.5" becomes (0.5, 0.5, 1, 1), a
    // vector (0.5, 0.5, 0, 0).
    for (int i = 0; const std::string& word : values) fallback[i++] = Require(ParseFloat(word), word);
    return fallback;
}

class Parser {
public:
    void TakeLine(std::string_view line, int number) {
        const std::string_view trimmed = Trim(line);
        if (!trimmed.starts_with('@')) return void(Section().append(line).append("\n"));
        const auto words = SplitAny(trimmed.substr(1), " \t", EmptyParts::Skip);
        if (words.empty()) throw std::runtime_error("a directive needs a name");
        TakeDirective(words[0], Words(words).subspan(1));
        // So that the compiler's messages count the lines of the file.
        Section() += Format("#line {0}\n", number + 1);
    }

    ShaderSource Finish() {
        if (_source.name.empty()) throw std::runtime_error("A shader needs a line \"@shader NAME\"");
        if (_source.passes.empty()) throw std::runtime_error("A shader needs a line \"@pass\"");
        return std::move(_source);
    }

private:
    // Before the first pass the text is shared; within a pass it belongs to the open stage, or is
    // dropped if there is none yet.
    std::string& Section() {
        return _source.passes.empty() ? _source.shared : _stage ? _source.passes.back().*_stage : _ignored;
    }

    ShaderPass& Pass() {
        if (_source.passes.empty()) throw std::runtime_error("this belongs into a pass");
        return _source.passes.back();
    }

    void TakeDirective(const std::string& name, Words values) {
        if (name == "pass") {
            _source.passes.emplace_back();
            // Otherwise lines ahead of the new pass's first stage would land in whichever stage
            // was open before.
            _stage = nullptr;
        } else if (name == "vertex" || name == "fragment") {
            _stage = name == "vertex" ? &ShaderPass::vertex : &ShaderPass::fragment;
            (Pass().*_stage).clear();
        } else if (values.empty()) {
            // Tested after the directives that need no value and before the branches that read
            // values[0].
            throw std::runtime_error(Format("@{0} needs a value", name));
        } else if (name == "shader") {
            _source.name = Join(values, " ");
        } else if (name == "queue") {
            _source.queue = Require(ParseInteger(values[0]), values[0]);
        } else if (const auto index = IndexOf(kKindNames, name)) {
            TakeProperty(static_cast<PropertyKind>(*index), values[0], values.subspan(1));
        } else {
            TakeState(name, values);
        }
    }

    void TakeProperty(PropertyKind kind, const std::string& name, Words values) {
        _source.properties.push_back({name, name, kind, ParseFallback(kind, values)});
        if (kind != PropertyKind::Texture) return;
        // A texture brings a second property for its scale (1, 1) and offset (0, 0).
        _source.properties.push_back(
            {name + "_ST", PropertyId(name).ScaleOffset(), PropertyKind::Vector, {1, 1, 0, 0}});
    }

    void TakeState(const std::string& name, Words values) {
        const StateWord* word = std::ranges::find(kStateWords, name, &StateWord::directive);
        if (word == std::end(kStateWords)) throw std::runtime_error(Format("there is no directive @{0}", name));
        for (const std::string& value : values) {
            // The end is tested first, since the stencil rows close the table. A second word for
            // @cull fails here because the next row is @zwrite.
            if (word == std::end(kStateWords) || word->directive != name) throw std::runtime_error("too many values");
            if (value.starts_with('[') && value.ends_with(']')) {
                // The setter is kept to be applied later with the property's value; the pass's own
                // state stays as it is.
                Pass().bindings.push_back({Trim(value, "[]"), word->apply});
            } else {
                const auto number = word->names.empty() ? ParseInteger(value) : IndexOf(word->names, value);
                word->apply(Pass().state, Require(number, value));
            }
            ++word;
        }
    }

    ShaderSource _source;
    // A pointer to member, so it stays valid when the vector of passes grows.
    std::string ShaderPass::*_stage = nullptr;
    std::string _ignored;  // comments between a pass's state directives
};

}  // namespace

ShaderSource ShaderSource::Parse(std::string_view text) {
    Parser parser;
    for (int number = 1; const std::string& line : SplitLines(WithoutByteOrderMark(text))) {
        try {
            parser.TakeLine(line, number);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(Format("Line {0} of the shader: {1}", number, error.what()));
        }
        ++number;
    }
    // Outside the try, as a missing name or pass has no line to blame.
    return parser.Finish();
}

}  // namespace kavrix
