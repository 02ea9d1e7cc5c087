/*
 * Collects a stylesheet's custom properties with their values and lines, and counts its other
 * declarations. The text is tokenized once; Contents then walks the tokens statement by statement,
 * finds each one's end with StatementEnd, goes into blocks by calling itself, and hands the rest
 * to Declaration. Values are cut from the original text by token offsets, so text and tokens must
 * belong together. Declarations are met in the order of the text, which LineAt relies on.
 */
#include "colour/custom_properties.h"

#include "colour/css_tokenizer.h"

namespace lumivik {

namespace {

using Type = CssToken::Type;

// The top level has depth 0 and a block is entered while the depth is below this, so 32 nested
// blocks are read and the contents of a 33rd are skipped.
constexpr int MostNesting = 32;

// A Function token includes its "(", so it has to count as an opening; otherwise the ")" of
// "var(--x)" would seem to close something outside.
bool Opens(Type type) {
    return type == Type::OpenCurly || type == Type::OpenParen || type == Type::OpenSquare ||
           type == Type::Function;
}

bool Closes(Type type) {
    return type == Type::CloseCurly || type == Type::CloseParen || type == Type::CloseSquare;
}

// Good for one Run, which moves the result out.
class Reader {
public:
    Reader(std::string_view css, std::vector<CssToken> tokens)
        : css_(css), tokens_(std::move(tokens)) {}

    StylesheetDeclarations Run() {
        Contents(0, tokens_.size(), 0);
        return std::move(found_);
    }

private:
    // Where the statement that starts at `from` ends: at the first ";" or "{" outside brackets,
    // or at the end of the block.
    std::size_t StatementEnd(std::size_t from, std::size_t end, bool stopAtCurly) const {
        int depth = 0;
        for (std::size_t i = from; i < end; ++i) {
            const Type type = tokens_[i].type;
            // Only at depth 0: the ";" in "url-like(a;b)" is inside brackets and does not end the
            // statement.
            if (depth == 0 && (type == Type::Semicolon || (stopAtCurly && type == Type::OpenCurly)))
                return i;
            if (Opens(type))
                ++depth;
            else if (Closes(type) && --depth < 0)
                return i;
        }
        return end;
    }

    // The "}" that closes the block opened at `open`, or the end.
    std::size_t BlockEnd(std::size_t open, std::size_t end) const {
        // The token at `open` is itself an opening and brings the depth to 1, so the depth returns
        // to 0 at its partner.
        int depth = 0;
        for (std::size_t i = open; i < end; ++i) {
            if (Opens(tokens_[i].type))
                ++depth;
            else if (Closes(tokens_[i].type) && --depth == 0)
                return i;
        }
        return end;
    }

    std::size_t SkipWhitespace(std::size_t i, std::size_t end) const {
        while (i < end && tokens_[i].type == Type::Whitespace)
            ++i;
        return i;
    }

    // Counts on from where the last call stopped, so the text is gone through once in all. Offsets
    // must therefore not decrease from call to call. Only '\n' counts, which makes "\r\n" one
    // line.
    int LineAt(std::size_t offset) {
        for (; lineCountedTo_ < offset && lineCountedTo_ < css_.size(); ++lineCountedTo_)
            line_ += css_[lineCountedTo_] == '\n';
        return line_;
    }

    void Declaration(std::size_t from, std::size_t end) {
        const CssToken& name = tokens_[from];
        const std::size_t colon = SkipWhitespace(from + 1, end);
        if (name.type != Type::Ident || colon >= end || tokens_[colon].type != Type::Colon)
            return; // no declaration: CSS passes over it
        // The name has its escapes read, so the hyphens are recognised even if written as escapes.
        if (!name.value.starts_with("--")) {
            ++found_.otherDeclarations;
            return;
        }
        std::size_t first = SkipWhitespace(colon + 1, end);
        std::size_t last = end;
        while (last > first && tokens_[last - 1].type == Type::Whitespace)
            --last;
        // "!important" belongs to the declaration, not to its value.
        if (last >= first + 2 && tokens_[last - 1].type == Type::Ident) {
            std::size_t bang = last - 1;
            while (bang > first && tokens_[bang - 1].type == Type::Whitespace)
                --bang;
            std::string word = tokens_[last - 1].value;
            for (char& c : word)
                c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
            if (bang > first && word == "important" && tokens_[bang - 1].type == Type::Delim &&
                tokens_[bang - 1].value == "!") {
                last = bang - 1;
                while (last > first && tokens_[last - 1].type == Type::Whitespace)
                    --last;
            }
        }
        // Strings and escapes stay as written, because the source text is copied and not the
        // token's value. A run of blanks and newlines becomes one space, and comments, which have
        // no tokens, drop out. "--x:;" gives an empty value.
        std::string value;
        for (std::size_t i = first; i < last; ++i) {
            const CssToken& token = tokens_[i];
            value += token.type == Type::Whitespace ? std::string_view(" ")
                                                    : css_.substr(token.offset, token.length);
        }
        // The name is stored without its hyphens, "--accent" as "accent", and with the line on
        // which it starts.
        found_.customProperties.push_back(
            {name.value.substr(2), std::move(value), LineAt(name.offset)});
    }

    void Contents(std::size_t i, std::size_t end, int depth) {
        while (i < end) {
            const Type type = tokens_[i].type;
            // Separators between statements, and a "}" that closes nothing, are stepped over one
            // by one.
            if (type == Type::Whitespace || type == Type::Semicolon || type == Type::Cdo ||
                type == Type::Cdc || type == Type::CloseCurly) {
                ++i;
                continue;
            }
            // A custom property's value may hold blocks of its own; anything else that meets a
            // "{" before its ";" is a rule.
            const bool custom = type == Type::Ident && tokens_[i].value.starts_with("--");
            // In "a:hover { ... }" the start looks like a declaration, but the "{" comes before
            // any ";", so it is a rule. In "--x: {a:b};" the braces are passed over as part of the
            // value.
            const std::size_t stop = StatementEnd(i, end, !custom);
            if (stop < end && tokens_[stop].type == Type::OpenCurly) {
                const std::size_t close = BlockEnd(stop, end);
                // Stylesheets nest a few levels; a file that nests deeper is passed over there
                // rather than read at the cost of the stack.
                if (depth < MostNesting)
                    Contents(stop + 1, close, depth + 1);
                // For a block that is never closed, `close` equals `end`, so this ends the loop.
                i = close + 1;
                continue;
            }
            // An at-rule without a block, such as "@import", is skipped up to its ";" and not
            // counted.
            if (type != Type::AtKeyword)
                Declaration(i, stop);
            i = stop + 1;
        }
    }

    std::string_view css_;
    std::vector<CssToken> tokens_;
    StylesheetDeclarations found_;
    // line_ is the line of the character at this offset; the two change only together, in LineAt.
    std::size_t lineCountedTo_ = 0;
    int line_ = 1;
};

} // namespace

StylesheetDeclarations ReadDeclarations(std::string_view css) {
    // Both arguments come from the same text, as the offsets in the tokens are positions in it.
    return Reader(css, TokenizeCss(css)).Run();
}

} // namespace lumivik
