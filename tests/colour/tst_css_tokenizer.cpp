// The tokenizer after CSS Syntax Level 3: the tokens a stylesheet's parts become, with comments
// gone, escapes read and what is no token kept as a delim.
#include <QStringList>
#include <QTest>

#include "colour/css_tokenizer.h"

using namespace lumivik;

namespace {

// Runs stylesheet fragments through TokenizeCss and compares the result as readable text. TypeName
// gives each token type a short name, Tokens adds the token's value in brackets, and the tokens
// test joins the pieces with "|" to match them against one expected string. A second test checks
// offsets and lengths, which that text does not show.
const char* TypeName(CssToken::Type type) {
    using T = CssToken::Type;
    // There is no default label, so a compiler that checks switches over enums can point out a
    // type that has no name here.
    switch (type) {
    case T::Ident:
        return "ident";
    case T::Function:
        return "function";
    case T::AtKeyword:
        return "at";
    case T::Hash:
        return "hash";
    case T::String:
        return "string";
    case T::BadString:
        return "bad-string";
    case T::Url:
        return "url";
    case T::BadUrl:
        return "bad-url";
    case T::Delim:
        return "delim";
    case T::Number:
        return "number";
    case T::Percentage:
        return "percentage";
    case T::Dimension:
        return "dimension";
    case T::Whitespace:
        return "ws";
    case T::Cdo:
        return "cdo";
    case T::Cdc:
        return "cdc";
    case T::Colon:
        return ":";
    case T::Semicolon:
        return ";";
    case T::Comma:
        return ",";
    case T::OpenSquare:
        return "[";
    case T::CloseSquare:
        return "]";
    case T::OpenParen:
        return "(";
    case T::CloseParen:
        return ")";
    case T::OpenCurly:
        return "{";
    case T::CloseCurly:
        return "}";
    }
    return "?";
}

// Each token as its type, with its value where it has one: "ident(--a)".
QStringList Tokens(const QByteArray& css) {
    QStringList tokens;
    for (const CssToken& token : TokenizeCss(css.toStdString())) {
        QString text = QString::fromLatin1(TypeName(token.type));
        // A token without a value shows its type alone, which is why numbers appear as plain
        // "number" and a dimension shows just its unit.
        if (!token.value.empty())
            text += QLatin1Char('(') + QString::fromStdString(token.value) + QLatin1Char(')');
        tokens.append(text);
    }
    return tokens;
}

} // namespace

class TestCssTokenizer : public QObject {
    Q_OBJECT

private slots:
    void tokens_data() {
        QTest::addColumn<QByteArray>("css");
        QTest::addColumn<QByteArray>("tokens"); // "|" between them
        QTest::newRow("a custom property")
            << QByteArray("--a:#0f0;") << QByteArray("ident(--a)|:|hash(0f0)|;");
        QTest::newRow("comments are no tokens")
            << QByteArray("a/* x */b /**/ /* open") << QByteArray("ident(a)|ident(b)|ws|ws");
        // In 10e no digit follows the e, so it is a unit and not an exponent; in +1e3% it is an
        // exponent.
        QTest::newRow("numbers, percentages and dimensions")
            << QByteArray("4px -.5 +1e3% 10e")
            << QByteArray("dimension(px)|ws|number|ws|percentage|ws|dimension(e)");
        // The function token includes its opening bracket, so just the closing one appears by
        // itself.
        QTest::newRow("a function and its arguments")
            << QByteArray("rgb(0 0 0/50%)")
            << QByteArray("function(rgb)|number|ws|number|ws|number|delim(/)|percentage|)");
        // \31 is the hex escape for the digit 1, and the blank after it ends the escape and is
        // swallowed, giving --1st.
        QTest::newRow("escapes in a name")
            << QByteArray("--Butter\\ 1 --\\31 st \\@x")
            << QByteArray("ident(--Butter 1)|ws|ident(--1st)|ws|ident(@x)");
        // The line end breaks off the single-quoted string but is not part of it, so it comes next
        // as whitespace and d is read as usual.
        QTest::newRow("strings, with an escaped quote, and one cut by a line end")
            << QByteArray("\"a\\\"b\" 'c\nd")
            << QByteArray("string(a\"b)|ws|bad-string(c)|ws|ident(d)");
        // With a quoted address url( is an ordinary function token followed by a string; the blank
        // inside a b spoils the unquoted form.
        QTest::newRow("url() unquoted, quoted and bad")
            << QByteArray("url( x.png ) url(\"y\") url(a b)")
            << QByteArray("url(x.png)|ws|function(url)|string(y)|)|ws|bad-url");
        QTest::newRow("at-rules, blocks and selectors")
            << QByteArray("@media(x){[data-a=b]>.c{}}")
            << QByteArray("at(media)|(|ident(x)|)|{|[|ident(data-a)|delim(=)|ident(b)|]|delim(>)|"
                          "delim(.)|ident(c)|{|}|}");
        QTest::newRow("CDO and CDC") << QByteArray("<!-- -->") << QByteArray("cdo|ws|cdc");
        QTest::newRow("letters beyond ASCII are a name's")
            << QByteArray("--grün: x") << QByteArray("ident(--grün)|:|ws|ident(x)");
    }
    void tokens() {
        QFETCH(QByteArray, css);
        QFETCH(QByteArray, tokens);
        QCOMPARE(Tokens(css).join(QLatin1Char('|')), QString::fromUtf8(tokens));
    }

    // Each token's place in the text, so that a value is copied as it was written.
    void tokensKnowWhereTheyStand() {
        const std::string css = "--a: rgb(1 2 3) ;";
        const std::vector<CssToken> tokens = TokenizeCss(css);
        // A failed comparison leaves the test, so the indexes below stay within the list. The
        // count shows that no end token is added.
        QCOMPARE(tokens.size(), std::size_t(12));
        QCOMPARE(css.substr(tokens[0].offset, tokens[0].length), std::string("--a"));
        QCOMPARE(css.substr(tokens[3].offset, tokens[3].length), std::string("rgb("));
        QCOMPARE(tokens.back().offset, css.size() - 1);
    }
};

QTEST_APPLESS_MAIN(TestCssTokenizer)
#include "tst_css_tokenizer.moc"
