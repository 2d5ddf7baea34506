/*
 * Makes a fresh test authority and a server certificate signed by it, all in memory, and returns
 * them as PEM text with the server's key. The authority's key is dropped on return, so no further
 * certificate can be signed under it. OpenSSL objects are held by owning pointers, so they are
 * freed also when Check throws.
 */
#include "platform/net/test_certificate.hpp"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace brevink::net_test {

namespace {

constexpr long kValidSeconds = 24 * 3600;

// One overload for each OpenSSL type lets a single deleter serve all the pointers below.
struct Freer {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
  void operator()(X509* certificate) const { X509_free(certificate); }
  void operator()(BIO* bio) const { BIO_free(bio); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Freer>;
using CertificatePtr = std::unique_ptr<X509, Freer>;
using BioPtr = std::unique_ptr<BIO, Freer>;

void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("making a test certificate failed at ") + what);
}

KeyPtr MakeKey() {
  KeyPtr key(EVP_EC_gen("P-256"));
  Check(key != nullptr, "key");
  return key;
}

void AddExtension(X509* certificate, X509* issuer, int nid, const char* value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  // The context supplies the certificates that some values are computed from: "hash" is taken from
  // the subject's public key, which must be set by then.
  X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
  Check(extension != nullptr, "extension");
  X509_add_ext(certificate, extension, -1);
  // X509_add_ext stores a copy, so the original is still ours to free.
  X509_EXTENSION_free(extension);
}

/// A certificate for `common_name`, signed by `issuer` with `issuer_key` (itself when null).
CertificatePtr MakeCertificate(EVP_PKEY* key, const char* common_name, long serial, X509* issuer,
                               EVP_PKEY* issuer_key) {
  CertificatePtr certificate(X509_new());
  Check(certificate != nullptr, "certificate");
  X509* raw = certificate.get();
  // Versions count from zero: 2 means X.509 v3, which extensions require.
  X509_set_version(raw, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(raw), serial);
  // Starting an hour in the past tolerates small clock differences; the whole window is 25 hours.
  X509_gmtime_adj(X509_getm_notBefore(raw), -3600);
  X509_gmtime_adj(X509_getm_notAfter(raw), kValidSeconds);
  X509_set_pubkey(raw, key);
  X509_NAME* name = X509_get_subject_name(raw);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(common_name), -1, -1, 0);
  // Must equal the authority's subject, by which a verifier finds the issuer; a self-signed
  // certificate names itself.
  X509_set_issuer_name(raw, issuer ? X509_get_subject_name(issuer) : name);
  X509* signer = issuer ? issuer : raw;
  if (issuer) {
    // Clients match the host against this entry, "DNS:localhost" for localhost. The prefix suits
    // host names, not IP addresses.
    std::string alt_name = std::string("DNS:") + common_name;
    AddExtension(raw, signer, NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(raw, signer, NID_subject_alt_name, alt_name.c_str());
    AddExtension(raw, signer, NID_ext_key_usage, "serverAuth");
  } else {
    // Without the CA flag and keyCertSign, verifiers would reject certificates signed by this one.
    AddExtension(raw, signer, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(raw, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    AddExtension(raw, signer, NID_subject_key_identifier, "hash");
  }
  // Comes last, as the signature covers all fields set above. X509_sign returns the signature's
  // size, or 0 on failure.
  Check(X509_sign(raw, issuer_key ? issuer_key : key, EVP_sha256()) > 0, "signature");
  return certificate;
}

std::string BioText(BIO* bio) {
  char* data = nullptr;
  // The bytes belong to the BIO, so they are copied before the caller frees it.
  long size = BIO_get_mem_data(bio, &data);
  return std::string(data, static_cast<std::size_t>(size));
}

std::string CertificatePem(X509* certificate) {
  BioPtr bio(BIO_new(BIO_s_mem()));
  Check(PEM_write_bio_X509(bio.get(), certificate) == 1, "PEM");
  return BioText(bio.get());
}

}  // namespace

TestCertificate MakeTestCertificate(const std::string& host_name) {
  KeyPtr authority_key = MakeKey();
  CertificatePtr authority = MakeCertificate(authority_key.get(), "Test Authority", 1, nullptr, nullptr);
  KeyPtr server_key = MakeKey();
  // Serial 2 differs from the authority's 1, since both certificates carry the same issuer name.
  CertificatePtr server = MakeCertificate(server_key.get(), host_name.c_str(), 2, authority.get(), authority_key.get());

  TestCertificate result;
  result.authority_pem = CertificatePem(authority.get());
  result.certificate_pem = CertificatePem(server.get());
  BioPtr bio(BIO_new(BIO_s_mem()));
  // No cipher or password is given, so the key is written unencrypted and loads without a prompt.
  Check(PEM_write_bio_PrivateKey(bio.get(), server_key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1, "key PEM");
  result.key_pem = BioText(bio.get());
  return result;
}

}  // namespace brevink::net_test
