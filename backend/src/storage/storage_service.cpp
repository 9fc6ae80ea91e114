/*
 * Serves object storage over HTTP: a request path is split into a route, a bucket and an object
 * name, and then handed to one operation. Rows in storage.objects describe the objects, while the
 * bytes live in files at root/id/version. Operations on behalf of a caller verify the token and
 * run their SQL on the api pool in a transaction opened by beginAs, whereas bucket settings,
 * public downloads and signed downloads use the admin pool. Uploads write the new file before
 * committing and delete the old one afterwards, so the order of those steps matters. Failures
 * travel as StorageError or PgError and become responses in handle.
 */
#include "storage/storage_service.h"


#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "api_claims.h"
#include "durable_file.h"
#include "keys.h"
#include "storage/multipart.h"
#include "storage/object_path.h"
#include "storage/storage_error.h"

namespace fs = std::filesystem;
namespace json = boost::json;

namespace rimbawan::storage {

namespace {

const StorageError kNoSuchKey{404, "NoSuchKey", "not_found", "Object not found"};
const StorageError kNoSuchBucket{404, "NoSuchBucket", "Bucket not found", "Bucket not found"};
// Ten years of 365 days, or 315,360,000 seconds; expiresIn accepts exactly this value and refuses
// anything above it.
constexpr long long kMaxSignedSeconds = 10LL * 365 * 24 * 3600;

// The cast to unsigned char is needed because std::tolower has undefined behaviour for negative
// values, which a plain char holds for bytes above 127 where char is signed.
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Turns the request's token into a Caller, or throws 403 both when there is no token and when
// verification fails; in the second case the verifier's message reaches the client. Operations
// call this first, so an unauthenticated request fails before its body or the database is touched.
Caller callerOf(const Request& req, const std::string& secret) {
  std::string token = requestToken(req.header("Authorization"), req.header("apikey"));
  if (token.empty()) {
    throw StorageError{403, "AccessDenied", "Unauthorized", "JWT is not authenticated"};
  }
  auto caller = callerFromToken(token, secret);
  if (auto* failure = std::get_if<JwtFailure>(&caller)) {
    throw StorageError{403, "AccessDenied", "Unauthorized", failure->message};
  }
  return std::get<Caller>(std::move(caller));
}

// Guarantees an object on return, which is why callers use as_object() on the result without
// checking. An empty body is not valid JSON and gets the same 400 as an array or a bare string.
json::value parseJsonBody(const Request& req) {
  boost::system::error_code ec;
  json::value v = json::parse(req.msg.body(), ec);
  if (ec || !v.is_object()) {
    throw StorageError{400, "InvalidRequest", "Invalid Request", "body must be a JSON object"};
  }
  return v;
}

void checkName(const std::string& name) {
  if (!validObjectName(name)) {
    throw StorageError{400, "InvalidKey", "Invalid Input", "Invalid key: " + name};
  }
}

// Compares without case or parameters: "Image/PNG; q=1" is cut at the semicolon and lowered to
// "image/png". An empty list matches nothing, so it refuses all types, unlike a bucket with no
// list at all.
bool mimeAllowed(const std::string& mime, const json::array& allowed) {
  std::string base = lower(mime.substr(0, mime.find(';')));
  while (!base.empty() && base.back() == ' ') base.pop_back();
  for (const auto& a : allowed) {
    if (!a.is_string()) continue;
    std::string rule = lower(std::string(a.as_string()));
    if (rule == base) return true;
    if (rule.size() > 2 && rule.ends_with("/*") &&
        base.rfind(rule.substr(0, rule.size() - 1), 0) == 0) {
      return true;
    }
  }
  return false;
}

// Turns a failed write into an exception, so that upload leaves through its catch block and rolls
// the row back.
void writeFile(const fs::path& file, const std::string& bytes) {
  if (!writeDurably(file, bytes)) {
    throw StorageError{500, "InternalError", "internal", "storage is not writable"};
  }
}

// The leading part of a path after `prefix` up to the next "/", and what follows it.
bool splitFirst(std::string_view rest, std::string& first, std::string& remainder) {
  // "photos/a/b.png" gives "photos" and "a/b.png"; "photos" alone gives an empty remainder; "/x"
  // gives an empty first part and so false. The outputs are assigned while rest is still being
  // read, so neither may be the string that rest points into.
  size_t slash = rest.find('/');
  first = std::string(rest.substr(0, slash));
  remainder = slash == std::string_view::npos ? "" : std::string(rest.substr(slash + 1));
  return !first.empty();
}

}  // namespace

// Settings of one bucket as read by bucket(). An unset sizeLimit or allowedMimeTypes means no
// restriction, so absence must stay distinct from zero or an empty list.
struct StorageService::Bucket {
  std::string id;
  bool isPublic = false;
  std::optional<long long> sizeLimit;
  std::optional<json::array> allowedMimeTypes;
};

StorageService::StorageService(PgPool& api, PgPool& admin, fs::path root, std::string jwtSecret)
    : api_(api), admin_(admin), root_(std::move(root)), jwtSecret_(std::move(jwtSecret)) {}

// Routes by path first and method second. A branch whose method does not fit falls out of the
// chain to the final 404, and exceptions of the two caught types become error responses here, so
// the operations can simply throw.
Response StorageService::handle(const Request& req) {
  try {
    constexpr std::string_view kPrefix = "/storage/v1/object/";
    if (req.path.rfind(kPrefix, 0) != 0)
      throw StorageError{404, "NotFound", "Not Found", "Route not found"};
    std::string_view rest = std::string_view(req.path).substr(kPrefix.size());
    auto verb = req.method();
    bool read = verb == http::verb::get || verb == http::verb::head;
    std::string first, remainder, bucketName, name;
    if (!splitFirst(rest, first, remainder)) {
      throw StorageError{404, "NotFound", "Not Found", "Route not found"};
    }
    // These four words are taken as routes before any bucket lookup, so a bucket bearing one of
    // them cannot be reached through the plain /object/bucket/name form.
    bool special =
        first == "sign" || first == "public" || first == "authenticated" || first == "info";
    if (special) {
      // For "sign/photos/a/b.png" the first split left "photos/a/b.png", and this second one
      // yields bucket "photos" and name "a/b.png".
      if (!splitFirst(remainder, bucketName, name)) throw kNoSuchBucket;
    } else {
      bucketName = first;
      name = remainder;
    }
    if (!validBucketName(bucketName)) throw kNoSuchBucket;
    if (first == "sign") {
      // Must come before checkName: signing many objects is a POST with only a bucket in the path,
      // and the names arrive in the body.
      if (verb == http::verb::post && name.empty()) return signMany(req, bucketName);
      checkName(name);
      if (verb == http::verb::post) return sign(req, bucketName, name);
      if (read) return downloadSigned(req, bucketName, name);
    } else if (first == "public") {
      checkName(name);
      if (read) return downloadPublic(bucketName, name);
    } else if (first == "info") {
      checkName(name);
      if (read) return info(req, bucketName, name);
    } else if (first == "authenticated") {
      checkName(name);
      if (read) return download(req, bucketName, name);
    } else if (name.empty()) {
      // Deletion also names its objects in the body, so it is accepted only when the path ends at
      // the bucket.
      if (verb == http::verb::delete_) return remove(req, bucketName);
    } else {
      checkName(name);
      if (verb == http::verb::post) return upload(req, bucketName, name, false);
      if (verb == http::verb::put) return upload(req, bucketName, name, true);
      if (read) return download(req, bucketName, name);
    }
    throw StorageError{404, "NotFound", "Not Found", "Route not found"};
  } catch (const StorageError& e) {
    return errorResponse(e);
  } catch (const PgError& e) {
    return errorResponse(fromPgError(e));
  }
}

// Reads the settings through the admin pool, so the result does not depend on the caller. Throws
// when the bucket is absent; some callers use it only for that check and discard the value.
StorageService::Bucket StorageService::bucket(const std::string& id) {
  auto db = admin_.acquire();
  // to_jsonb turns the SQL array into JSON text, so the JSON parser can read it instead of code
  // for PostgreSQL's own array syntax.
  PgResult r = db->exec(
      "select public, file_size_limit, to_jsonb(allowed_mime_types) from storage.buckets"
      " where id = $1",
      {id});
  if (r.rows() == 0) throw kNoSuchBucket;
  Bucket b;
  b.id = id;
  // PostgreSQL's text form of a boolean is "t" or "f".
  b.isPublic = r.get(0, 0) == "t";
  if (!r.isNull(0, 1)) b.sizeLimit = std::stoll(std::string(r.get(0, 1)));
  if (!r.isNull(0, 2)) {
    json::value v = json::parse(r.get(0, 2));
    if (v.is_array()) b.allowedMimeTypes = v.as_array();
  }
  return b;
}

fs::path StorageService::fileOf(const std::string& id, const std::string& version) const {
  // Both parts come from the database as UUIDs, never from the request.
  return root_ / id / version;
}

// Stores an object in three stages: collect bytes and attributes from either body form, check them
// against the bucket, then write row and file together. With update set the object must already
// exist; otherwise a row is inserted, and an existing one is replaced only if x-upsert is "true".
Response StorageService::upload(const Request& req, const std::string& bucketName,
                                const std::string& name, bool update) {
  Caller caller = callerOf(req, jwtSecret_);
  Bucket b = bucket(bucketName);
  std::string contentType = req.header("Content-Type");
  std::string cacheControl = req.header("Cache-Control");
  std::optional<std::string> userMetadata;
  std::string bytes;
  if (auto boundary = multipartBoundary(contentType)) {
    auto parts = parseMultipart(req.msg.body(), *boundary);
    if (!parts)
      throw StorageError{400, "InvalidRequest", "Invalid Request", "malformed multipart body"};
    const FormPart* file = nullptr;
    for (const auto& p : *parts) {
      // A part with no name or with a filename counts as the file, and the first such part wins.
      // Form fields other than cacheControl and metadata are ignored.
      if (p.name.empty() || p.filename) {
        if (!file) file = &p;
      } else if (p.name == "cacheControl") {
        // The form field carries just the seconds, so "3600" becomes "max-age=3600"; a raw
        // upload's Cache-Control header is used unchanged.
        cacheControl = "max-age=" + p.data;
      } else if (p.name == "metadata") {
        userMetadata = p.data;
      }
    }
    if (!file) throw StorageError{400, "InvalidRequest", "Invalid Request", "no file in the form"};
    contentType = file->contentType.empty() ? "application/octet-stream" : file->contentType;
    bytes = file->data;
  } else {
    bytes = req.msg.body();
    if (contentType.empty()) contentType = "text/plain;charset=UTF-8";
    if (std::string m = req.header("x-metadata"); !m.empty()) {
      std::string decoded;
      // Standard base64 from the client; the url-safe decoder accepts it after mapping.
      std::replace(m.begin(), m.end(), '+', '-');
      std::replace(m.begin(), m.end(), '/', '_');
      if (base64urlDecode(m, decoded)) userMetadata = decoded;
    }
  }
  if (cacheControl.empty()) cacheControl = "no-cache";
  // Metadata that does not parse, or is not an object, is dropped without failing the upload.
  // Parsing it here also keeps malformed text away from the ::jsonb cast, where it would abort the
  // statement.
  if (userMetadata) {
    boost::system::error_code ec;
    json::value v = json::parse(*userMetadata, ec);
    userMetadata = !ec && v.is_object() ? std::optional(json::serialize(v)) : std::nullopt;
  }
  // The limit is inclusive: with a limit of 100, a body of 100 bytes passes and 101 is refused.
  if (b.sizeLimit && static_cast<long long>(bytes.size()) > *b.sizeLimit) {
    throw StorageError{413, "EntityTooLarge", "Payload too large",
                       "The object exceeded the maximum allowed size"};
  }
  if (b.allowedMimeTypes && !mimeAllowed(contentType, *b.allowedMimeTypes)) {
    throw StorageError{415, "InvalidMimeType", "invalid_mime_type",
                       "mime type " + contentType + " is not supported"};
  }
  bool upsert = !update && lower(req.header("x-upsert")) == "true";
  // Each upload gets its own version, which names the file and also forms the ETag. The ETag
  // therefore follows the upload, not the content: sending identical bytes again still changes it.
  std::string version = randomHex(16);
  json::object metadata{{"eTag", "\"" + version + "\""}, {"size", bytes.size()},
                        {"mimetype", contentType},       {"cacheControl", cacheControl},
                        {"contentLength", bytes.size()}, {"httpStatusCode", 200}};

  auto db = api_.acquire();
  beginAs(*db, caller, false);
  std::optional<std::string> oldVersion;
  std::string id;
  // Stays empty until the row statement has succeeded, which tells the catch block whether there
  // may be a file to clean up.
  fs::path written;
  try {
    // An empty subject is passed as NULL because the statements cast $3 to uuid, and an empty
    // string is not a valid uuid.
    PgParams params{bucketName,
                    name,
                    caller.sub().empty() ? std::nullopt : std::optional(caller.sub()),
                    json::serialize(metadata),
                    userMetadata,
                    version};
    std::string sql;
    if (update) {
      // The row is locked while its old version is read, so a concurrent update of the same object
      // waits and then reports the version this one wrote. The joined old row is what lets the
      // statement return the previous version after overwriting it.
      sql =
          "with old as (select id, version from storage.objects where bucket_id = $1 and name = $2"
          " for update)"
          " update storage.objects o set metadata = $4::jsonb || jsonb_build_object('lastModified',"
          " now()), user_metadata = $5::jsonb, version = $6, owner = $3::uuid, owner_id = $3,"
          " updated_at = now() from old where o.id = old.id returning o.id, old.version";
    } else {
      // The parts of one statement share a snapshot, so old holds the version from before the
      // insert, or no row for a new object. Without the conflict clause added for upsert, an
      // existing name raises a database error instead.
      sql =
          "with old as (select id, version from storage.objects where bucket_id = $1 and name = $2)"
          " insert into storage.objects as o (bucket_id, name, owner, owner_id, metadata,"
          " user_metadata, version) values ($1, $2, $3::uuid, $3, $4::jsonb ||"
          " jsonb_build_object('lastModified', now()), $5::jsonb, $6)";
      if (upsert) {
        sql +=
            " on conflict (bucket_id, name) do update set metadata = excluded.metadata,"
            " user_metadata = excluded.user_metadata, version = excluded.version,"
            " owner = excluded.owner, owner_id = excluded.owner_id, updated_at = now()";
      }
      sql += " returning o.id, (select version from old)";
    }
    PgResult r = db->exec(sql, params);
    // An update that matches nothing ends here as 404; thrown inside the try, it still rolls the
    // transaction back.
    if (r.rows() == 0) throw kNoSuchKey;
    id = std::string(r.get(0, 0));
    oldVersion = r.opt(0, 1);
    // Set before the write, so a file left by a failed write is removed too. Writing before the
    // commit means a row becomes visible to others only once its bytes are in place.
    written = fileOf(id, version);
    writeFile(written, bytes);
    db->exec("commit");
  } catch (...) {
    db->exec("rollback");
    if (!written.empty()) fs::remove(written);
    throw;
  }
  // The superseded file goes only after the commit, since a rollback would leave the row pointing
  // at it. The error code overload keeps a failed deletion from turning a finished upload into an
  // error.
  if (oldVersion && *oldVersion != version) {
    std::error_code ec;
    fs::remove(fileOf(id, *oldVersion), ec);
  }
  return jsonResponse(http::status::ok, {{"Id", id}, {"Key", bucketName + "/" + name}});
}

// Builds the response shared by the three download routes; access must be decided before calling
// it. A row whose file cannot be opened gives the same 404 as a missing row.
Response StorageService::serveFile(const std::string& id, const std::string& version,
                                   const std::string& metadataText, const std::string& modified) {
  std::ifstream in(fileOf(id, version), std::ios::binary);
  if (!in) throw kNoSuchKey;
  std::stringstream ss;
  // For an empty file this inserts nothing and sets the stream's failbit, but str() still returns
  // an empty string, so the body is right. The whole object is held in memory.
  ss << in.rdbuf();
  json::value metadata = json::parse(metadataText);
  const json::object& m = metadata.as_object();
  // Falls back when the key is missing or is not a string, so rows with incomplete metadata can
  // still be served.
  auto field = [&](const char* k, const char* fallback) {
    const json::value* v = m.if_contains(k);
    return v && v->is_string() ? std::string(v->as_string()) : std::string(fallback);
  };
  Response r =
      textResponse(http::status::ok, ss.str(), field("mimetype", "application/octet-stream"));
  r.set(http::field::cache_control, field("cacheControl", "no-cache"));
  r.set(http::field::etag, field("eTag", ""));
  r.set(http::field::last_modified, modified);
  return r;
}

// The select runs in the caller's transaction, so a row hidden from the caller looks the same as
// one that does not exist and gives 404. The date is formatted in SQL as UTC, in the form the
// Last-Modified header needs.
Response StorageService::download(const Request& req, const std::string& bucketName,
                                  const std::string& name) {
  Caller caller = callerOf(req, jwtSecret_);
  auto db = api_.acquire();
  beginAs(*db, caller, true);
  // Optional so that it can be filled inside the try and read after the commit.
  std::optional<PgResult> r;
  try {
    r.emplace(
        db->exec("select id, version, metadata, to_char(updated_at at time zone 'UTC',"
                 " 'Dy, DD Mon YYYY HH24:MI:SS \"GMT\"') from storage.objects"
                 " where bucket_id = $1 and name = $2",
                 {bucketName, name}));
    db->exec("commit");
  } catch (...) {
    db->exec("rollback");
    throw;
  }
  if (r->rows() == 0) {
    bucket(bucketName);  // a missing bucket says so
    throw kNoSuchKey;
  }
  return serveFile(std::string(r->get(0, 0)), std::string(r->get(0, 1)), std::string(r->get(0, 2)),
                   std::string(r->get(0, 3)));
}

// Lets PostgreSQL build the whole JSON reply, which is passed on as text without being parsed
// again. No file is opened, so it can succeed for a row whose file is gone.
Response StorageService::info(const Request& req, const std::string& bucketName,
                              const std::string& name) {
  Caller caller = callerOf(req, jwtSecret_);
  auto db = api_.acquire();
  beginAs(*db, caller, true);
  std::optional<PgResult> r;
  try {
    r.emplace(db->exec(
        "select jsonb_build_object('id', id, 'name', name, 'bucket_id', bucket_id, 'version',"
        " version, 'size', (metadata->>'size')::bigint, 'content_type', metadata->>'mimetype',"
        " 'cache_control', metadata->>'cacheControl', 'etag', metadata->>'eTag', 'metadata',"
        " user_metadata, 'last_modified', updated_at, 'created_at', created_at)"
        " from storage.objects where bucket_id = $1 and name = $2",
        {bucketName, name}));
    db->exec("commit");
  } catch (...) {
    db->exec("rollback");
    throw;
  }
  if (r->rows() == 0) {
    bucket(bucketName);
    throw kNoSuchKey;
  }
  return textResponse(http::status::ok, std::string(r->get(0, 0)), "application/json");
}

Response StorageService::downloadPublic(const std::string& bucketName, const std::string& name) {
  // A private bucket gets the same answer as a missing one. This check has to stay ahead of the
  // query, because the admin pool is used with no caller involved.
  if (!bucket(bucketName).isPublic) throw kNoSuchBucket;
  auto db = admin_.acquire();
  PgResult r = db->exec(
      "select id, version, metadata, to_char(updated_at at time zone 'UTC',"
      " 'Dy, DD Mon YYYY HH24:MI:SS \"GMT\"') from storage.objects"
      " where bucket_id = $1 and name = $2",
      {bucketName, name});
  if (r.rows() == 0) throw kNoSuchKey;
  return serveFile(std::string(r.get(0, 0)), std::string(r.get(0, 1)), std::string(r.get(0, 2)),
                   std::string(r.get(0, 3)));
}

// Binds the token to "bucket/name" in its raw form, the same string that downloadSigned rebuilds
// and compares; only the path is percent-encoded. The result omits the /storage/v1 prefix that
// handle requires, so the client has to add it.
std::string StorageService::signedUrl(const std::string& bucketName, const std::string& name,
                                      long long seconds) {
  long long now = nowSeconds();
  std::string token =
      signJwt({{"url", bucketName + "/" + name}, {"iat", now}, {"exp", now + seconds}}, jwtSecret_);
  return "/object/sign/" + encodePath(bucketName + "/" + name) + "?token=" + token;
}

namespace {

// Starts from zero, so a missing value or one that is not a number is refused by the same range
// check as a negative one.
long long expiresIn(const json::object& body) {
  const json::value* v = body.if_contains("expiresIn");
  long long n = 0;
  if (v && v->is_int64()) n = v->as_int64();
  // An unsigned value too large for long long turns negative in this conversion and is refused
  // below.
  if (v && v->is_uint64()) n = static_cast<long long>(v->as_uint64());
  // A double beyond what a long long holds has no defined conversion: it is refused as too long.
  if (v && v->is_double()) {
    const double d = v->as_double();
    // Fractions are cut off: 60.9 gives 60, and 0.5 gives 0, which is then refused.
    n = d > 0 && d <= static_cast<double>(kMaxSignedSeconds) ? static_cast<long long>(d) : 0;
  }
  if (n <= 0 || n > kMaxSignedSeconds) {
    throw StorageError{400, "InvalidRequest", "Invalid Request", "expiresIn must be positive"};
  }
  return n;
}

}  // namespace

// Issues a link only for a row the caller can see at this moment. The download checks the
// signature instead of the caller, so later changes to the caller's rights do not affect a link
// until it expires.
Response StorageService::sign(const Request& req, const std::string& bucketName,
                              const std::string& name) {
  Caller caller = callerOf(req, jwtSecret_);
  long long seconds = expiresIn(parseJsonBody(req).as_object());
  auto db = api_.acquire();
  beginAs(*db, caller, true);
  int rows = 0;
  try {
    rows = db->exec("select 1 from storage.objects where bucket_id = $1 and name = $2",
                    {bucketName, name})
               .rows();
    db->exec("commit");
  } catch (...) {
    db->exec("rollback");
    throw;
  }
  if (rows == 0) throw kNoSuchKey;
  return jsonResponse(http::status::ok, {{"signedURL", signedUrl(bucketName, name, seconds)}});
}

// Signs a list in one query. A path that is not text fails the whole request, while a name that is
// invalid or not visible only gets an error in its own entry.
Response StorageService::signMany(const Request& req, const std::string& bucketName) {
  Caller caller = callerOf(req, jwtSecret_);
  json::value body = parseJsonBody(req);
  long long seconds = expiresIn(body.as_object());
  const json::value* paths = body.as_object().if_contains("paths");
  if (!paths || !paths->is_array()) {
    throw StorageError{400, "InvalidRequest", "Invalid Request", "paths must be a list"};
  }
  json::array names;
  for (const auto& p : paths->as_array()) {
    if (!p.is_string())
      throw StorageError{400, "InvalidRequest", "Invalid Request", "paths must be text"};
    names.push_back(p);
  }
  auto db = api_.acquire();
  beginAs(*db, caller, true);
  std::set<std::string> visible;
  try {
    // The names travel as a single JSON parameter, so the statement stays the same for any number
    // of them and no name becomes part of the SQL.
    PgResult r = db->exec(
        "select name from storage.objects where bucket_id = $1 and name in"
        " (select jsonb_array_elements_text($2::jsonb))",
        {bucketName, json::serialize(names)});
    for (int i = 0; i < r.rows(); ++i) visible.emplace(r.get(i, 0));
    db->exec("commit");
  } catch (...) {
    db->exec("rollback");
    throw;
  }
  json::array out;
  // Walks the requested names rather than the query result, so the reply keeps the request's order
  // and repeats duplicates.
  for (const auto& n : names) {
    std::string name(n.as_string());
    bool ok = validObjectName(name) && visible.count(name);
    out.push_back(json::object{
        {"path", name},
        {"signedURL",
         ok ? json::value(signedUrl(bucketName, name, seconds)) : json::value(nullptr)},
        {"error",
         ok ? json::value(nullptr)
            : json::value("Either the object does not exist or you do not have access to it")}});
  }
  return jsonResponse(http::status::ok, out);
}

Response StorageService::downloadSigned(const Request& req, const std::string& bucketName,
                                        const std::string& name) {
  std::string token;
  size_t start = 0;
  // Splits the query at ampersands: in "token=abc&x=1" the first one is at 9, giving "token=abc",
  // and the next pair starts at 10. The test uses <= so that a trailing ampersand yields one last
  // empty pair. If token appears twice, the later one replaces the earlier.
  while (start <= req.query.size()) {
    size_t amp = req.query.find('&', start);
    std::string_view pair = std::string_view(req.query).substr(
        start, amp == std::string::npos ? std::string::npos : amp - start);
    if (pair.rfind("token=", 0) == 0) percentDecode(pair.substr(6), token, true);
    if (amp == std::string::npos) break;
    start = amp + 1;
  }
  JwtResult verified = verifyJwt(token, jwtSecret_, nowSeconds());
  if (auto* failure = std::get_if<JwtFailure>(&verified)) {
    throw StorageError{400, "InvalidSignature", "Invalid Signature", failure->message};
  }
  const json::object& claims = std::get<json::object>(verified);
  const json::value* url = claims.if_contains("url");
  // A signature covers exactly one object; an API key or session token is no signed URL.
  if (!url || !url->is_string() || url->as_string() != bucketName + "/" + name ||
      !claims.contains("exp")) {
    throw StorageError{400, "InvalidSignature", "Invalid Signature",
                       "the signature does not match this object"};
  }
  auto db = admin_.acquire();
  PgResult r = db->exec(
      "select id, version, metadata, to_char(updated_at at time zone 'UTC',"
      " 'Dy, DD Mon YYYY HH24:MI:SS \"GMT\"') from storage.objects"
      " where bucket_id = $1 and name = $2",
      {bucketName, name});
  if (r.rows() == 0) throw kNoSuchKey;
  Response res = serveFile(std::string(r.get(0, 0)), std::string(r.get(0, 1)),
                           std::string(r.get(0, 2)), std::string(r.get(0, 3)));
  if (req.query.find("download=") != std::string::npos) {
    res.set(http::field::content_disposition, "attachment");
  }
  return res;
}

// Entries of prefixes are compared as complete object names, so "a" does not delete "a/b.png". One
// invalid name rejects the request before anything is deleted.
Response StorageService::remove(const Request& req, const std::string& bucketName) {
  Caller caller = callerOf(req, jwtSecret_);
  json::value body = parseJsonBody(req);
  const json::value* prefixes = body.as_object().if_contains("prefixes");
  if (!prefixes || !prefixes->is_array()) {
    throw StorageError{400, "InvalidRequest", "Invalid Request", "prefixes must be a list"};
  }
  json::array names;
  for (const auto& p : prefixes->as_array()) {
    if (!p.is_string())
      throw StorageError{400, "InvalidRequest", "Invalid Request", "prefixes must be text"};
    checkName(std::string(p.as_string()));
    names.push_back(p);
  }
  // Called only for its exception: without it, a missing bucket would give an empty list instead
  // of a 404.
  bucket(bucketName);
  auto db = api_.acquire();
  beginAs(*db, caller, false);
  std::optional<PgResult> r;
  try {
    // Rows the caller may not see or delete are skipped, as the hosted service does.
    r.emplace(
        db->exec("delete from storage.objects where bucket_id = $1 and name in"
                 " (select jsonb_array_elements_text($2::jsonb))"
                 " returning id, version, to_jsonb(storage.objects.*) - 'path_tokens'",
                 {bucketName, json::serialize(names)}));
    db->exec("commit");
  } catch (...) {
    db->exec("rollback");
    throw;
  }
  json::array out;
  for (int i = 0; i < r->rows(); ++i) {
    // Files are deleted only after the commit, when the rows are certainly gone. A row without a
    // version has no file to delete but is still reported.
    if (!r->isNull(i, 1)) {
      std::error_code ec;
      fs::remove(fileOf(std::string(r->get(i, 0)), std::string(r->get(i, 1))), ec);
      // Removes the object's folder only if it is now empty; otherwise the call fails into ec and
      // the folder stays.
      fs::remove(root_ / std::string(r->get(i, 0)), ec);
    }
    out.push_back(json::parse(r->get(i, 2)));
  }
  return jsonResponse(http::status::ok, out);
}

}  // namespace rimbawan::storage
