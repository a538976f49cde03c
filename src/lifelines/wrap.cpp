#include "lifelines/wrap.h"

namespace qm {

int wordCount(const UString& tx) {
  int n = 1;
  for (char16_t c : tx) n += c == u' ';
  return n;
}

UString wordn(int n, const UString& tx) {
  size_t i = 0;
  for (int passed = 0; passed < n - 1; ++passed) {
    i = tx.find(u' ', i);
    if (i == UString::npos) return {};
    ++i;
  }
  const size_t end = tx.find(u' ', i);
  return tx.substr(i, end == UString::npos ? UString::npos : end - i);
}

std::vector<UString> wrapLines(const UString& tx, int maxWidth,
                               const std::function<int(const UString&)>& width) {
  std::vector<UString> lines;
  const int words = wordCount(tx);
  UString line = wordn(1, tx);
  for (int k = 2; k <= words; ++k) {
    const UString word = wordn(k, tx);
    UString candidate = line + u" " + word;
    if (width(candidate) > maxWidth) {
      lines.push_back(std::move(line));
      line = word;
    } else {
      line = std::move(candidate);
    }
  }
  lines.push_back(std::move(line));
  return lines;
}

}  // namespace qm
