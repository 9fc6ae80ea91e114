// The storage endpoint (/storage/v1): upload, download, remove and signed URLs over the
// storage.objects table, each run as the caller so the bucket policies decide; the bytes are
// files under the data folder, one per object version.
#pragma once

#include <filesystem>
#include <string>

#include "http.h"
#include "pg_pool.h"

namespace rimbawan::storage {

class StorageService {
 public:
  // `api` runs callers' statements (it switches role); `admin` reads bucket settings and serves
  // signed URLs, which carry their own proof of access.
  StorageService(PgPool& api, PgPool& admin, std::filesystem::path root, std::string jwtSecret);

  Response handle(const Request& req);

 private:
  struct Bucket;
  Response upload(const Request& req, const std::string& bucket, const std::string& name,
                  bool update);
  Response download(const Request& req, const std::string& bucket, const std::string& name);
  Response info(const Request& req, const std::string& bucket, const std::string& name);
  Response downloadPublic(const std::string& bucket, const std::string& name);
  Response downloadSigned(const Request& req, const std::string& bucket, const std::string& name);
  Response remove(const Request& req, const std::string& bucket);
  Response sign(const Request& req, const std::string& bucket, const std::string& name);
  Response signMany(const Request& req, const std::string& bucket);
  Bucket bucket(const std::string& id);
  Response serveFile(const std::string& id, const std::string& version, const std::string& metadata,
                     const std::string& modified);
  std::filesystem::path fileOf(const std::string& id, const std::string& version) const;
  std::string signedUrl(const std::string& bucket, const std::string& name, long long seconds);

  PgPool& api_;
  PgPool& admin_;
  std::filesystem::path root_;
  std::string jwtSecret_;
};

}  // namespace rimbawan::storage
