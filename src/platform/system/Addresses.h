#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace zarn {

/// The outside addresses the game may open or call (store pages, social pages, servers), read once at start from
/// one settings file, so that none is written into the code:
///
///     <Addresses>
///       <Address key="RatingPage" url="https://..."/>
///     </Addresses>
///
/// Every key the game uses is listed in the file, empty where no address is set yet. An empty address is a valid
/// answer ("nothing to open"); asking for a key the file does not list is a mistake, logged as an error.
class Addresses {
public:
    /// No addresses: every lookup is an unknown key.
    Addresses() = default;

    /// Reads `file`. A missing or malformed file, a nameless or repeated key is logged as an error naming the file
    /// and line; the entries read before the fault are kept, and the game goes on.
    static Addresses load(const std::filesystem::path& file);
    /// The same from text already in memory; `source` names it in errors.
    static Addresses parse(std::string_view text, std::string_view source);

    /// The address under `key`, possibly empty. An unknown key logs an error and gives an empty address.
    const std::string& get(std::string_view key) const;
    bool has(std::string_view key) const;
    std::size_t size() const { return urls_.size(); }

private:
    std::map<std::string, std::string, std::less<>> urls_;
};

}  // namespace zarn
