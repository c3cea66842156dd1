// The WordprocessingML the document writer produces: every property element
// in the order its schema sequence gives. Word refuses a file whose
// properties are out of order ("unreadable content"), while lenient readers
// take it, so the order is checked against the schema itself.
#include "settings/report/word_document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tarnel {
namespace {

// The schema sequences (WordprocessingML, wml.xsd) of the property containers
// the writer emits, complete, so a newly written property finds its place.
const std::vector<std::string> kParagraphPropertiesOrder = {"w:pStyle",
                                                            "w:keepNext",
                                                            "w:keepLines",
                                                            "w:pageBreakBefore",
                                                            "w:framePr",
                                                            "w:widowControl",
                                                            "w:numPr",
                                                            "w:suppressLineNumbers",
                                                            "w:pBdr",
                                                            "w:shd",
                                                            "w:tabs",
                                                            "w:suppressAutoHyphens",
                                                            "w:kinsoku",
                                                            "w:wordWrap",
                                                            "w:overflowPunct",
                                                            "w:topLinePunct",
                                                            "w:autoSpaceDE",
                                                            "w:autoSpaceDN",
                                                            "w:bidi",
                                                            "w:adjustRightInd",
                                                            "w:snapToGrid",
                                                            "w:spacing",
                                                            "w:ind",
                                                            "w:contextualSpacing",
                                                            "w:mirrorIndents",
                                                            "w:suppressOverlap",
                                                            "w:jc",
                                                            "w:textDirection",
                                                            "w:textAlignment",
                                                            "w:textboxTightWrap",
                                                            "w:outlineLvl",
                                                            "w:divId",
                                                            "w:cnfStyle",
                                                            "w:rPr",
                                                            "w:sectPr",
                                                            "w:pPrChange"};

// A name's index is its rank in OrderFault. The lists cannot be merged, as shared names rank
// differently: w:spacing comes before w:shd here, but after it among the paragraph properties.
const std::vector<std::string> kRunPropertiesOrder = {"w:ins",
                                                      "w:del",
                                                      "w:moveFrom",
                                                      "w:moveTo",
                                                      "w:rStyle",
                                                      "w:rFonts",
                                                      "w:b",
                                                      "w:bCs",
                                                      "w:i",
                                                      "w:iCs",
                                                      "w:caps",
                                                      "w:smallCaps",
                                                      "w:strike",
                                                      "w:dstrike",
                                                      "w:outline",
                                                      "w:shadow",
                                                      "w:emboss",
                                                      "w:imprint",
                                                      "w:noProof",
                                                      "w:snapToGrid",
                                                      "w:vanish",
                                                      "w:webHidden",
                                                      "w:color",
                                                      "w:spacing",
                                                      "w:w",
                                                      "w:kern",
                                                      "w:position",
                                                      "w:sz",
                                                      "w:szCs",
                                                      "w:highlight",
                                                      "w:u",
                                                      "w:effect",
                                                      "w:bdr",
                                                      "w:shd",
                                                      "w:fitText",
                                                      "w:vertAlign",
                                                      "w:rtl",
                                                      "w:cs",
                                                      "w:em",
                                                      "w:lang",
                                                      "w:eastAsianLayout",
                                                      "w:specVanish",
                                                      "w:oMath",
                                                      "w:rPrChange"};

// headerReference and footerReference come first in any order among themselves.
const std::vector<std::string> kSectionPropertiesOrder = {"w:headerReference",
                                                          "w:footnotePr",
                                                          "w:endnotePr",
                                                          "w:type",
                                                          "w:pgSz",
                                                          "w:pgMar",
                                                          "w:paperSrc",
                                                          "w:pgBorders",
                                                          "w:lnNumType",
                                                          "w:pgNumType",
                                                          "w:cols",
                                                          "w:formProt",
                                                          "w:vAlign",
                                                          "w:noEndnote",
                                                          "w:titlePg",
                                                          "w:textDirection",
                                                          "w:bidi",
                                                          "w:rtlGutter",
                                                          "w:docGrid",
                                                          "w:printerSettings",
                                                          "w:sectPrChange"};

// The keys decide which elements PropertyContainers collects, and OrderFault finds the sequence
// through them. A further kind of container is ignored by the check until it has an entry here.
const std::map<std::string, const std::vector<std::string>*> kSequences = {
    {"w:pPr", &kParagraphPropertiesOrder},
    {"w:rPr", &kRunPropertiesOrder},
    {"w:sectPr", &kSectionPropertiesOrder}};

// The child element names of every property container, container by
// container, in document order. The writer's XML has no comments or CDATA
// and escapes '>' in attribute values, so a scan over the tags is enough.
struct Container {
  // Always a key of kSequences when PropertyContainers builds it; OrderFault relies on that.
  std::string name;
  // Direct children only. What lies inside a child belongs to that child's own container, if it is
  // one.
  std::vector<std::string> children;
};

// Walks the tags once, keeping a stack of open elements. A w:pPr holding w:jc and a w:rPr with w:b
// inside gives two containers: w:pPr with w:jc and w:rPr, then w:rPr with w:b. They are returned
// in the order they open.
std::vector<Container> PropertyContainers(std::string_view xml) {
  std::vector<Container> found;
  std::vector<std::string> open;
  // Kept in step with open, one entry for each open element. Indexes are used because found grows
  // during the scan, and a pointer into it could dangle after a reallocation.
  std::vector<int> containerOf;  // index into found for each open element, -1 if none
  for (size_t at = xml.find('<'); at != std::string_view::npos; at = xml.find('<', at + 1)) {
    const size_t end = xml.find('>', at);
    // Without a closing bracket the tag's text has no end, so the scan reports the place and
    // stops; the containers found so far are still returned.
    if (end == std::string_view::npos) {
      ADD_FAILURE() << "unclosed tag at " << at;
      break;
    }
    std::string_view tag = xml.substr(at + 1, end - at - 1);
    // The XML declaration opens no element and must not reach the stack.
    if (tag.starts_with('?')) continue;
    if (tag.starts_with('/')) {
      EXPECT_FALSE(open.empty()) << "closing tag without an open element at " << at;
      // The expectation above only records the failure and lets the code run on. Calling back() or
      // pop_back() on an empty vector is undefined, so the scan has to leave here.
      if (open.empty()) break;
      EXPECT_EQ(std::string(tag.substr(1)), open.back()) << "mismatched close at " << at;
      // Popped even when the names did not match, so one wrong closing tag is reported and the
      // scan goes on.
      open.pop_back();
      containerOf.pop_back();
      continue;
    }
    const bool selfClosing = tag.ends_with('/');
    // The name ends at the first blank or slash, so "w:b/" gives "w:b". With neither present,
    // find_first_of returns npos and substr takes the whole tag.
    const std::string name(tag.substr(0, tag.find_first_of(" /")));
    // Runs before the element itself is pushed, so back() is still its parent. It also has to
    // precede the self-closing test, since properties such as w:jc can be written self-closed and
    // would otherwise never be recorded.
    if (!containerOf.empty() && containerOf.back() >= 0)
      found[static_cast<size_t>(containerOf.back())].children.push_back(name);
    // No closing tag will follow, so pushing it would leave the stack one element too deep.
    if (selfClosing) continue;
    open.push_back(name);
    if (kSequences.count(name)) {
      // Starts empty and is filled as its children pass by; the index pushed next points at this
      // newest entry.
      found.push_back({name, {}});
      containerOf.push_back(static_cast<int>(found.size()) - 1);
    } else {
      containerOf.push_back(-1);
    }
  }
  EXPECT_TRUE(open.empty()) << "elements left open";
  return found;
}

// Empty when the children follow the sequence (each at most once); else what is wrong.
std::string OrderFault(const Container& container) {
  // at() throws for a name that is not a key of kSequences, so only known containers may be passed
  // in.
  const std::vector<std::string>& sequence = *kSequences.at(container.name);
  auto position = [&](std::string name) -> int {
    // Footer references take the rank of header references, so the two may be mixed in any order.
    // The name is taken by value because it is changed here.
    if (name == "w:footerReference") name = "w:headerReference";
    const auto it = std::find(sequence.begin(), sequence.end(), name);
    return it == sequence.end() ? -1 : static_cast<int>(it - sequence.begin());
  };
  // Below every valid rank, so the first known child is accepted wherever it stands in the
  // sequence.
  int last = -1;
  std::string lastName;
  for (const std::string& child : container.children) {
    const int at = position(child);
    // A name missing from the sequence is a fault of its own; its -1 must not reach the order
    // comparison or the index below.
    if (at < 0) return child + " is not a child of " + container.name;
    const bool repeatable = sequence[static_cast<size_t>(at)] == "w:headerReference";
    // Ranks must rise from child to child, and an equal rank is a duplicate unless it is a header
    // or footer reference. For w:jc then w:spacing the ranks are 26 and 21, which gives "w:spacing
    // after w:jc in w:pPr".
    if (at < last || (at == last && !repeatable))
      return child + " after " + lastName + " in " + container.name;
    last = at;
    lastName = child;
  }
  return {};
}

TEST(WordDocument, EveryPropertyFollowsTheSchemaSequence) {
  WordDocument document;
  document.SetFont("MS Gothic", 8);
  // Carriage return and line feed pairs, tabs and a last line without a break, so the writer has
  // to produce several paragraphs from one call.
  document.TypeText("QRCode\r\n*\tLabel\tValue\r\nlast line");
  document.InsertPageBreak();
  document.InsertPicture(std::string("\x89PNG", 4), 20, 20);
  document.TypeParagraph();
  // Text typed after the picture and a new paragraph, so the properties written from that point on
  // are checked too.
  document.TypeText("after the picture");

  const std::vector<Container> containers = PropertyContainers(document.DocumentXml());
  std::map<std::string, int> seen;
  for (const Container& c : containers) {
    // Counts the containers by kind for the checks after the loop, without which a document with
    // no containers at all would pass.
    ++seen[c.name];
    EXPECT_FALSE(c.children.empty()) << c.name << " written empty";
    // Compared with an empty string rather than tested for emptiness, so a failure prints which
    // child is out of place.
    EXPECT_EQ(OrderFault(c), "");
  }
  // Every kind of container the writer emits was looked at.
  EXPECT_GE(seen["w:pPr"], 3);
  // operator[] gives 0 for a kind that never occurred, so a missing kind fails these checks
  // instead of throwing.
  EXPECT_GT(seen["w:rPr"], seen["w:pPr"]) << "run properties inside and outside paragraphs";
  EXPECT_EQ(seen["w:sectPr"], 1);
}

// The check itself: the order the writer once had (jc before spacing) and a
// property unknown to the container are both caught.
TEST(WordDocument, OrderCheckRefusesWhatWordRefuses) {
  EXPECT_NE(OrderFault({"w:pPr", {"w:jc", "w:spacing"}}), "");
  EXPECT_NE(OrderFault({"w:rPr", {"w:sz", "w:rFonts"}}), "");
  // The same property twice has equal ranks, which only header and footer references may have.
  EXPECT_NE(OrderFault({"w:pPr", {"w:spacing", "w:spacing"}}), "");
  // w:jc is a valid paragraph property but has no place in w:sectPr, so each container is judged
  // by its own list.
  EXPECT_NE(OrderFault({"w:sectPr", {"w:pgSz", "w:jc"}}), "");
  EXPECT_EQ(OrderFault({"w:pPr", {"w:spacing", "w:jc", "w:rPr"}}), "");
  // The footer reference before the header one is accepted because both have rank 0; w:pgSz
  // follows with rank 4.
  EXPECT_EQ(OrderFault({"w:sectPr", {"w:footerReference", "w:headerReference", "w:pgSz"}}), "");
}

}  // namespace
}  // namespace tarnel
