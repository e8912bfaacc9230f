/*
 * Feeds whole requests to ReadSections and compares either the full list of sections or the exact
 * reason for a refusal. The comparison covers order as well as content, and the reason texts are
 * part of what is pinned, so rewording one in the reader breaks a test here.
 */
#include "server/request_form.h"

#include <gtest/gtest.h>

#include <string>

namespace skirmish::server {
namespace {

constexpr const char* kMultipart = "multipart/form-data; boundary=XyZ";
constexpr const char* kUrlEncoded = "application/x-www-form-urlencoded";

// Builds one part with its opening boundary and the line break that the next boundary needs. It
// does not close the form, so a case adds "--XyZ--" itself.
std::string Part(const std::string& disposition, const std::string& value) {
  return "--XyZ\r\nContent-Disposition: " + disposition + "\r\n\r\n" + value + "\r\n";
}

// The cases lean on edges: a value with a line break inside, an empty value, a preamble, a part
// whose name is unquoted. In the URL-encoded body "%41%2F%zz" becomes "A/%zz", since "zz" is not
// hex, the doubled "&" adds nothing, and a lone "D" is a section with an empty value.
TEST(RequestForm, ReadsMultipartAndUrlEncodedSectionsInTheirOrder) {
  const struct {
    const char* what;
    std::string type;
    std::string query;
    std::string body;
    Sections sections;
  } cases[] = {
      {"multipart",
       kMultipart,
       "",
       Part("form-data; name=\"B\"", "2") + Part("form-data; name=\"A\"", "x\r\ny") + "--XyZ--\r\n",
       {{"B", "2"}, {"A", "x\r\ny"}}},
      {"quoted boundary, preamble, file name, other part fields",
       "multipart/form-data; charset=utf-8; boundary=\"XyZ\"",
       "",
       "preamble\r\n" + Part("form-data; filename=\"f.txt\"; name=\"N\"", "v") +
           "--XyZ\r\nContent-Type: text/plain\r\ncontent-disposition: form-data; name=Q\r\n\r\n"
           "\r\n--XyZ--",
       {{"N", "v"}, {"Q", ""}}},
      {"multipart ignores the query", kMultipart, "Q=1", "--XyZ--", {}},
      {"url-encoded body after the query",
       kUrlEncoded,
       "A=1",
       "B=two+words&C=%41%2F%zz&&D",
       {{"A", "1"}, {"B", "two words"}, {"C", "A/%zz"}, {"D", ""}}},
      {"no form type: the query only", "text/plain", "A=%20", "B=2", {{"A", " "}}},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto sections = ReadSections(c.type, c.query, c.body, &error);
    // ASSERT ends the test here on a refusal, since the next line reads the optional's value.
    ASSERT_TRUE(sections.has_value()) << c.what << ": " << error;
    EXPECT_EQ(*sections, c.sections) << c.what;
  }
}

// Each of the reader's six reasons has a case. An unclosed quote makes the name unreadable, so it
// shares its reason with a part that has no name at all; "--XyZjunk" fails because "ju" is neither
// two dashes nor a line break.
TEST(RequestForm, RefusesMalformedMultipartWithItsReason) {
  const struct {
    std::string type;
    std::string body;
    const char* error;
  } cases[] = {
      {"multipart/form-data", "--XyZ--", "multipart form without a boundary"},
      {kMultipart, "no delimiter at all", "multipart form without its boundary"},
      {kMultipart, "--XyZjunk", "malformed multipart boundary line"},
      {kMultipart, "--XyZ\r\nContent-Disposition: form-data; name=\"A\"\r\n",
       "form part without the end of its head"},
      {kMultipart, Part("form-data", "1") + "--XyZ--", "form part without a name"},
      {kMultipart, Part("form-data; name=\"unclosed", "1") + "--XyZ--", "form part without a name"},
      {kMultipart, "--XyZ\r\nContent-Disposition: form-data; name=\"A\"\r\n\r\nvalue",
       "multipart form not closed"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ReadSections(c.type, "", c.body, &error).has_value()) << c.body;
    EXPECT_EQ(error, c.error) << c.body;
  }
}

}  // namespace
}  // namespace skirmish::server
