// XmlDocument's tree: lenient structure, the problem texts of the report,
// navigation with FindChildElement/IntoElement, and hostile input.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "skin/TextCodec.h"
#include "skin/XmlDocument.h"

namespace {

struct ProblemCase {
  const char* name;
  std::string text;
  std::string report;
};

class XmlProblemTest : public testing::TestWithParam<ProblemCase> {};

TEST_P(XmlProblemTest, ReportsFirstProblem) {
  XmlDocument doc;
  doc.SetDoc(GetParam().text);
  EXPECT_EQ(doc.GetResult(), GetParam().report);
  EXPECT_EQ(doc.IsWellFormed(), GetParam().report.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, XmlProblemTest,
    testing::Values(
        ProblemCase{"WellFormed", "<?xml version=\"1.0\"?><!DOCTYPE r [<!ELEMENT r ANY>]><r a='>'>"
                                  "<!-- c --><![CDATA[<x>]]><e/></r>\n",
                    ""},
        ProblemCase{"Mismatch", "<a><b></a>",
                    "End tag 'a' at offset 6 does not match start tag 'b' at offset 3"},
        // Offsets count UTF-16 units: e-acute is one, the emoji two.
        ProblemCase{"MismatchAfterWideText", "<a>\xC3\xA9\xF0\x9F\x98\x80<b></a>",
                    "End tag 'a' at offset 9 does not match start tag 'b' at offset 6"},
        ProblemCase{"NoStartTag", "<a></x></a>", "No start tag for end tag 'x' at offset 3"},
        ProblemCase{"NotEnded", "<a><b></b>", "Element 'a' at offset 0 not ended"},
        ProblemCase{"InnermostNotEnded", "<a><b>", "Element 'b' at offset 3 not ended"},
        ProblemCase{"Empty", "", "Empty document"},
        ProblemCase{"NoRoot", "  just text <!-- c -->", "No root element"},
        ProblemCase{"Sibling", "<a/><b/>", "Root element has sibling"},
        ProblemCase{"BadNameCharacter", "<a>< b</a>", "Incorrect tag name character at offset 3"},
        ProblemCase{"DigitCantStartName", "<a><1></a>", "Incorrect tag name character at offset 3"},
        ProblemCase{"BadBangTag", "<a><!x></a>", "Incorrect ! tag at offset 3"},
        ProblemCase{"BadComment", "<a><!-x--></a>", "Incorrect comment tag at offset 3"},
        ProblemCase{"BadCdataStart", "<a><![CDAT x]]></a>", "Incorrect tag at offset 3"},
        ProblemCase{"CutStartTag", "<a><b x='>", "Element tag at offset 3 unterminated"},
        ProblemCase{"CutEndTag", "<a></a", "Element end tag at offset 3 unterminated"},
        ProblemCase{"CutCdata", "<a><![CDATA[x]]", "CDATA Section at offset 3 unterminated"},
        ProblemCase{"CutCdataStart", "<a><![CDA", "CDATA Section at offset 3 unterminated"},
        ProblemCase{"CutPi", "<a><?pi x ?", "Processing instruction at offset 3 unterminated"},
        ProblemCase{"CutComment", "<a><!-- c --", "Comment at offset 3 unterminated"},
        ProblemCase{"CutDoctype", "<!DOCTYPE a [ <!ENTITY x 'y'> ", "Doctype at offset 0 unterminated"},
        ProblemCase{"CutDeclaration", "<a><!ENTITY x", "tag at offset 3 unterminated"},
        ProblemCase{"CutAfterLessThan", "<a><", "tag at offset 3 unterminated"}),
    [](const testing::TestParamInfo<ProblemCase>& info) { return std::string(info.param.name); });

TEST(XmlTreeTest, ElementLeftOpenIsClosedAtTheParentsEndTag) {
  XmlDocument doc;
  doc.SetDoc("<a><b>text</a>");
  ASSERT_TRUE(doc.FindChildElement("b"));
  const XmlElementRecord& b = doc.Element(doc.ChildIndex());
  EXPECT_TRUE(b.flags & XmlDocument::kElementUnended);
  EXPECT_EQ(b.start, 3u);
  EXPECT_EQ(b.length, 7u);  // up to where "</a>" starts
  EXPECT_EQ(doc.GetChildText(), "text");
  const XmlElementRecord& a = doc.Element(doc.CurrentIndex());
  EXPECT_TRUE(a.flags & XmlDocument::kElementContainsUnended);
  EXPECT_FALSE(a.flags & XmlDocument::kElementUnended);
  EXPECT_EQ(a.length, 14u);
  EXPECT_EQ(a.endTagLength, 4u);
}

TEST(XmlTreeTest, SiblingLinksAndFirstChildFlag) {
  XmlDocument doc;
  doc.SetDoc("<r><x/><y></y><z/></r>");
  ASSERT_TRUE(doc.FindChildElement("x"));
  const uint32_t x = doc.ChildIndex();
  ASSERT_TRUE(doc.FindChildElement("z"));
  const uint32_t z = doc.ChildIndex();
  const XmlElementRecord& rx = doc.Element(x);
  EXPECT_TRUE(rx.flags & XmlDocument::kElementFirstChild);
  EXPECT_EQ(rx.previousSibling, z);  // the first child points at the last
  const uint32_t y = rx.nextSibling;
  EXPECT_EQ(doc.TagName(y), "y");
  EXPECT_FALSE(doc.Element(y).flags & XmlDocument::kElementFirstChild);
  EXPECT_EQ(doc.Element(y).nextSibling, z);
  EXPECT_EQ(doc.Element(z).previousSibling, y);
  EXPECT_EQ(doc.Element(z).nextSibling, 0u);
  EXPECT_EQ(doc.Element(y).depth, 1u);
  EXPECT_EQ(doc.Element(y).parent, doc.CurrentIndex());
}

TEST(XmlTreeTest, SecondTopLevelElementIsTheRootsSibling) {
  XmlDocument doc;
  doc.SetDoc("<first><k>1</k></first><second><k>2</k></second>");
  ASSERT_TRUE(doc.FindChildElement("k"));
  EXPECT_EQ(doc.GetChildText(), "1");
  EXPECT_FALSE(doc.FindChildElement("k"));
  const uint32_t root = doc.CurrentIndex();
  EXPECT_EQ(doc.TagName(root), "first");
  EXPECT_EQ(doc.TagName(doc.Element(root).nextSibling), "second");
  EXPECT_EQ(doc.GetResult(), "Root element has sibling");
}

TEST(XmlNavigationTest, FindContinuesAfterTheCurrentChild) {
  XmlDocument doc;
  doc.SetDoc("<r><s>1</s><t>2</t><s>3</s></r>");
  ASSERT_TRUE(doc.FindChildElement("s"));
  EXPECT_EQ(doc.GetChildText(), "1");
  ASSERT_TRUE(doc.FindChildElement("s"));
  EXPECT_EQ(doc.GetChildText(), "3");
  EXPECT_FALSE(doc.FindChildElement("s"));
  EXPECT_EQ(doc.GetChildText(), "3");  // a failed search moves nothing
  EXPECT_FALSE(doc.FindChildElement("t"));  // "t" lies before the current child
  doc.ResetPos();
  ASSERT_TRUE(doc.FindChildElement());  // any name
  EXPECT_EQ(doc.GetChildTagName(), "s");
  ASSERT_TRUE(doc.FindChildElement(""));
  EXPECT_EQ(doc.GetChildTagName(), "t");
}

TEST(XmlNavigationTest, NameComparison) {
  struct Case {
    const char* given;
    bool found;
  };
  const Case cases[] = {
      {"item", true},   {"item[2]", true}, {"item x", true}, {"item=", true}, {"item/", true},
      {"item]", true},  {"items", false},  {"ite", false},   {"Item", false}, {"ITEM", false},
      {"item-", false},
  };
  for (const Case& c : cases) {
    XmlDocument doc;
    doc.SetDoc("<r><item attr='1'/></r>");
    EXPECT_EQ(doc.FindChildElement(c.given), c.found) << c.given;
  }
  XmlDocument folded;
  folded.SetDocFlags(XmlDocument::kIgnoreCase);
  folded.SetDoc("<R><Item>x</ITEM></r>");
  EXPECT_TRUE(folded.IsWellFormed()) << folded.GetResult();
  EXPECT_TRUE(folded.FindChildElement("iTEM"));
}

TEST(XmlNavigationTest, IntoElementNeedsACurrentChild) {
  XmlDocument doc;
  doc.SetDoc("<r><a><b>deep</b></a></r>");
  EXPECT_FALSE(doc.IntoElement());
  ASSERT_TRUE(doc.FindChildElement("a"));
  ASSERT_TRUE(doc.IntoElement());
  EXPECT_EQ(doc.ChildIndex(), 0u);
  EXPECT_EQ(doc.GetChildText(), "");
  EXPECT_FALSE(doc.IntoElement());
  ASSERT_TRUE(doc.FindChildElement("b"));
  EXPECT_EQ(doc.GetChildText(), "deep");
  EXPECT_EQ(doc.TagName(doc.ParentIndex()), "r");
}

TEST(XmlTextTest, ElementText) {
  struct Case {
    const char* content;
    const char* text;
  };
  const Case cases[] = {
      {"<k>a &amp; b</k>", "a & b"},
      {"<k/>", ""},
      {"<k></k>", ""},
      {"<k>x<c/>y</k>", ""},  // has a child element
      {"<k>a&lt;<!-- gone --><![CDATA[<&amp;>]]> b<?pi?></k>", "a<<&amp;> b"},
      {"<k>  </k>", "  "},
      {"<k>x<![CDATA[cut", "x"},  // a cut CDATA section is left out
  };
  for (const Case& c : cases) {
    XmlDocument doc;
    doc.SetDoc(std::string("<r>") + c.content + "</r>");
    ASSERT_TRUE(doc.FindChildElement("k")) << c.content;
    EXPECT_EQ(doc.GetChildText(), c.text) << c.content;
  }
}

TEST(XmlHostileTest, DeepNestingIsWalkable) {
  constexpr int kDepth = 100000;
  std::string text;
  for (int i = 0; i < kDepth; ++i) text += "<a>";
  text += "leaf";
  for (int i = 0; i < kDepth; ++i) text += "</a>";
  XmlDocument doc;
  doc.SetDoc(text);
  EXPECT_TRUE(doc.IsWellFormed()) << doc.GetResult();
  for (int i = 1; i < kDepth - 1; ++i) {
    ASSERT_TRUE(doc.FindChildElement("a")) << i;
    ASSERT_TRUE(doc.IntoElement());
  }
  EXPECT_EQ(doc.Element(doc.CurrentIndex()).depth, static_cast<uint32_t>(kDepth - 2));
  ASSERT_TRUE(doc.FindChildElement("a"));
  EXPECT_EQ(doc.GetChildText(), "leaf");
}

TEST(XmlHostileTest, DeepUnendedNestingAndStrayEndTags) {
  constexpr int kDepth = 100000;
  std::string text;
  for (int i = 0; i < kDepth; ++i) text += "<a>";
  for (int i = 0; i < kDepth; ++i) text += "</b>";  // each one searched against a deep stack
  XmlDocument doc;
  doc.SetDoc(text);
  EXPECT_EQ(doc.GetResult(), "No start tag for end tag 'b' at offset " + std::to_string(3 * kDepth));
  ASSERT_TRUE(doc.FindChildElement("a"));
  EXPECT_TRUE(doc.Element(doc.ChildIndex()).flags & XmlDocument::kElementUnended);

  std::string closeAll = "<r>";
  for (int i = 0; i < kDepth; ++i) closeAll += "<a>";
  closeAll += "</r>";
  doc.SetDoc(closeAll);
  EXPECT_EQ(doc.GetResult(), "End tag 'r' at offset " + std::to_string(3 + 3 * kDepth) +
                                 " does not match start tag 'a' at offset " +
                                 std::to_string(3 * kDepth));
}

TEST(XmlHostileTest, HugeAttributeCount) {
  std::string text = "<r><k";
  for (int i = 0; i < 200000; ++i) text += " a" + std::to_string(i) + "=\"v>\"";
  text += ">value</k></r>";
  XmlDocument doc;
  doc.SetDoc(text);
  EXPECT_TRUE(doc.IsWellFormed()) << doc.GetResult().substr(0, 200);
  ASSERT_TRUE(doc.FindChildElement("k"));
  EXPECT_EQ(doc.GetChildText(), "value");
}

TEST(XmlHostileTest, ManyElementsSpanSeveralBlocks) {
  std::string text = "<r>";
  for (int i = 0; i < 70000; ++i) text += "<e/>";
  text += "<last>end</last></r>";
  XmlDocument doc;
  doc.SetDoc(text);
  ASSERT_TRUE(doc.FindChildElement("last"));
  EXPECT_EQ(doc.ChildIndex() >> 16, 1u);  // second block of records
  EXPECT_EQ(doc.GetChildText(), "end");
}

TEST(XmlHostileTest, EveryCutOfADocumentIsIllFormedButUsable) {
  const std::string full =
      "<?xml version=\"1.0\"?><!DOCTYPE r [<!ELEMENT r ANY>]><r><s a=\"1\" b='>'><k>x &amp; "
      "y</k><!-- note --><![CDATA[<raw>]]><e/></s></r>";
  const std::size_t rootEnd = full.size();
  for (std::size_t cut = 0; cut < rootEnd; ++cut) {
    XmlDocument doc;
    doc.SetDoc(full.substr(0, cut));
    EXPECT_FALSE(doc.IsWellFormed()) << cut;
    EXPECT_FALSE(doc.GetResult().empty()) << cut;
    if (doc.FindChildElement("s") && doc.IntoElement() && doc.FindChildElement("k"))
      (void)doc.GetChildText();
  }
  XmlDocument doc;
  doc.SetDoc(full);
  EXPECT_TRUE(doc.IsWellFormed()) << doc.GetResult();
}

TEST(XmlHostileTest, BinaryGarbageNeverCrashes) {
  std::mt19937 rng(1234);
  for (int round = 0; round < 200; ++round) {
    std::string bytes(1 + rng() % 2000, '\0');
    for (char& c : bytes) c = static_cast<char>(rng() % 4 == 0 ? "<>/!?-[]'\"&;"[rng() % 12] : rng());
    XmlDocument doc;
    doc.LoadBytes(bytes);
    const std::string& text = doc.GetDoc();
    ASSERT_EQ(skin::SanitizeUtf8(text), text);  // the text is always valid UTF-8
    ASSERT_EQ(text.find('\0'), std::string::npos);
    for (int steps = 0; steps < 50 && doc.FindChildElement(); ++steps) {
      const XmlElementRecord& rec = doc.Element(doc.ChildIndex());
      ASSERT_LE(rec.start + rec.length, text.size());
      ASSERT_GE(rec.length, rec.startTagLength + rec.endTagLength);
      const std::string child = doc.GetChildText();
      ASSERT_EQ(skin::SanitizeUtf8(child), child);
      doc.IntoElement();
    }
  }
}

}  // namespace
