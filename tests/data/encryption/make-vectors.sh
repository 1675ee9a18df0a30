#!/bin/sh
# Writes vectors.tsv: request key, plain text, Base64 cipher text, one vector a line
# (a plain text "hex:..." names bytes that are not UTF-8).
# AES key = ASCII of the first 32 hex digits of SHA-256(request key);
# IV = ASCII of the first 16 hex digits of SHA-256(passphrase).
set -eu
PASSPHRASE=abcdefghijklmnopqrstuv
ascii_hex() { printf %s "$1" | od -An -tx1 | tr -d ' \n'; }
digest_prefix() { printf %s "$1" | sha256sum | cut -c1-"$2"; }
IV=$(ascii_hex "$(digest_prefix "$PASSPHRASE" 16)")
vector() {
    K=$(ascii_hex "$(digest_prefix "$1" 32)")
    C=$(printf %s "$2" | openssl enc -aes-256-cbc -K "$K" -iv "$IV" -base64 -A)
    printf '%s\t%s\t%s\n' "$1" "$2" "$C"
}
{
    printf '# passphrase\t%s\n' "$PASSPHRASE"
    vector 0F3C5B6E-9A1D-4E2B-8C7F-1A2B3C4D5E6F Ramesh
    vector 0F3C5B6E-9A1D-4E2B-8C7F-1A2B3C4D5E6F 9876543210
    vector 0F3C5B6E-9A1D-4E2B-8C7F-1A2B3C4D5E6F ' leading blank'
    vector 0F3C5B6E-9A1D-4E2B-8C7F-1A2B3C4D5E6F ABCDEFGHIJKLMNOP
    vector 0F3C5B6E-9A1D-4E2B-8C7F-1A2B3C4D5E6F 'citizen.one+tag@example.org, with a long tail of text'
    vector 7D2E4A10-55C3-4B6F-9E8D-0C1B2A394857 Ramesh
    vector 7D2E4A10-55C3-4B6F-9E8D-0C1B2A394857 'राम कुमार'
    vector 7D2E4A10-55C3-4B6F-9E8D-0C1B2A394857 x
    # Deciphers fine but is not UTF-8: the plain column names the bytes in hex.
    K=$(ascii_hex "$(digest_prefix 7D2E4A10-55C3-4B6F-9E8D-0C1B2A394857 32)")
    C=$(printf '\377\376A' | openssl enc -aes-256-cbc -K "$K" -iv "$IV" -base64 -A)
    printf '%s\t%s\t%s\n' 7D2E4A10-55C3-4B6F-9E8D-0C1B2A394857 hex:fffe41 "$C"
} > vectors.tsv
