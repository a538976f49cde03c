#pragma once
#include <string>

namespace qm::tool {

int build(const std::string& content, const std::string& assets, const std::string& out,
          const std::string& gen);
int render(const std::string& svg, const std::string& png, int w, int h);
int unpack(const std::string& bank);
int pack(const std::string& plain, const std::string& bank);
int check(const std::string& bank, const std::string& pack);

// The same checks on a bank file; messages go to err. Used by check and tests.
int checkBank(const std::string& bank, const std::string& pack, std::ostream& out,
              std::ostream& err);

}  // namespace qm::tool
