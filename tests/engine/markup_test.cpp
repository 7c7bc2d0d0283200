/*
 * Feeds short texts to the markup parser, the escaping function and the two checks on scripts and
 * combining marks, and compares the results with fixed values. The parser is looked at from three
 * sides: the HTML it produces, its plain text, and the links and spans it collects.
 */
#include "engine/text/markup.h"

#include "engine/text/direction.h"
#include "engine/text/marks.h"
#include "support/printing.h"

TEST(Markup, TranslatesKnownTagsAndShowsAllElseAsText) {
  // Nested colours come out as flat runs, each closed before the next opens. Markup puts alpha
  // last and the HTML puts it first, so #00FF0080 becomes #8000ff00.
  const std::pair<QString, QString> cases[] = {
      {"a <B>b</b><br>c\nd", "a <b>b</b><br>c<br>d"},
      {"<color=#f00>r<#00FF0080>g</color>r</color>",
       R"(<font color="#ffff0000">r</font><font color="#8000ff00">g</font><font color="#ffff0000">r</font>)"},
      {R"(<font color="#1395ED">x</font></b></color>y)", R"(<font color="#ff1395ed">x</font>y)"},
      {"<size=50%><cspace=8>x", R"(<span style="font-size:20px;letter-spacing:8px">x</span>)"},
      {"<size=9999>x", R"(<span style="font-size:120px;letter-spacing:0px">x</span>)"},
      {R"(<img src="http://x/y"> &amp;)", "&lt;img src=&quot;http://x/y&quot;&gt; &amp;amp;"},
      {"<color=nothing><size=big>1 < 2", "&lt;color=nothing&gt;&lt;size=big&gt;1 &lt; 2"},
      {" a  b", "&nbsp;a &nbsp;b"},
      {R"(<link="x onclick=y">z</link>)", R"(<a href="0">z</a>)"},
  };
  // With a base size of 40, 50% gives 20px, and 9999 is cut to 120px. A link's address is its
  // index, so its id stays out of the attribute.
  for (const auto& [markup, html] : cases) EXPECT_EQ(RichText(markup).ToHtml(40, RichText::Links::AsAnchors), html);
}

TEST(Markup, CollectsLinksEvenWhereTagsDoNotNest) {
  const RichText text(R"(<link=#food><b>#fo</b>od</link> at <#1395ED><link="http://a.b/?c=d">a.b</link></color>)");
  EXPECT_EQ(text.PlainText(), "#food at a.b");
  ASSERT_EQ(text.links.Count(), 2);
  EXPECT_EQ(text.links[0].id, "#food");
  EXPECT_EQ(text.links[0].text, "#food");
  EXPECT_EQ(text.links[1].id, "http://a.b/?c=d");
}

TEST(Markup, AnEscapedValueOpensNoTag) {
  const QString name = "</b><link=admin><size=300%>Eve";
  // Escaping twice must still show the name unchanged, without visible leftovers of the first
  // pass.
  for (const QString& escaped : {EscapeMarkup(name), EscapeMarkup(EscapeMarkup(name))}) {
    const RichText text("<b>" + escaped + "</b>");
    EXPECT_EQ(text.PlainText(), name);
    EXPECT_EQ(text.spans.Count(), 1);
    EXPECT_TRUE(text.links.empty());
  }
}

TEST(Direction, OnlyLettersMakeATextRightToLeft) {
  EXPECT_TRUE(HasRightToLeftLetter(u"hi مرحبا"));
  EXPECT_TRUE(HasRightToLeftLetter(u"שלום"));
  // Arabic digits alone do not count.
  EXPECT_FALSE(HasRightToLeftLetter(u"hello ١٢٣"));
}

TEST(Marks, OnlyAPileOfMarksOnOneLetterCounts) {
  // Vietnamese written with separate marks, Thai, Hindi, pointed Hebrew and a flag.
  for (const char16_t* ordinary : {u"Pho\u031B\u0309 bo\u0300", u"\u0E01\u0E34\u0E4A\u0E19",
                                   u"\u0915\u094D\u0937\u093F", u"\u05E9\u05C1\u05B8\u05DC", u"\U0001F1E9\U0001F1EA"}) {
    EXPECT_FALSE(HasPiledUpMarks(ordinary)) << QString::fromUtf16(ordinary).toStdString();
  }
  EXPECT_TRUE(HasPiledUpMarks(u"Z\u0301\u0316\u0302\u0317a"));
  EXPECT_TRUE(HasPiledUpMarks(u"\u0E01\u0E49\u0E49\u0E49\u0E49"));
  // Each of these marks takes two UTF-16 units, so the check has to read whole code points.
  EXPECT_TRUE(HasPiledUpMarks(u"a\U0001D167\U0001D168\U0001D169\U0001D167")) << "marks beyond the first plane";
}
