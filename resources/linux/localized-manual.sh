#!/usr/bin/env bash
# Writes pelaro-cli's manual page in each language Pelaro is translated into, from what
# "pelaro-cli --help" prints in that language (as help2man does): the NAME line from its first
# paragraph, the usage as SYNOPSIS, the rest as it reads in a terminal. "man pelaro-cli" then
# speaks the locale's language as the program does; the English page, written by hand, stays
# the complete manual.
#
#   localized-manual.sh PELARO_CLI ENGLISH_PAGE OUTPUT_FOLDER LANGUAGE...
#
# Writes OUTPUT_FOLDER/LANGUAGE/man1/pelaro-cli.1 for each LANGUAGE ("fr", "pt_BR").
set -euo pipefail
cli=$1
english=$2
out=$3
shift 3
title=$(grep -m1 '^\.TH ' "$english")

for language in "$@"; do
    # Only LANG chooses the language, as a desktop session sets it.
    help=$(env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="$language.UTF-8" ASAN_OPTIONS=detect_leaks=0 \
        "$cli" --help)
    mkdir -p "$out/$language/man1"
    printf '%s\n' "$help" | LC_ALL=C awk -v title="$title" '
        # Roff reads a backslash as an escape, a leading dot or quote as a request, and "-" as a
        # hyphen that must not stand in an option.
        function roff(text) {
            gsub(/\\/, "\\e", text)
            gsub(/-/, "\\-", text)
            if (text ~ /^[.'"'"']/)
                text = "\\&" text
            return text
        }
        # A heading is an unindented line ending in a colon (after a no-break space in French,
        # full width in Chinese and Japanese) with an indented line below it.
        function heading(i) {
            return line[i] ~ /^[^ ]/ && line[i] ~ colon && line[i + 1] ~ /^  /
        }
        BEGIN { colon = "(:|\357\274\232)$" }
        { line[NR] = $0 }
        END {
            print ".\\\" -*- coding: UTF-8 -*-"
            print ".\\\" Made from \"pelaro-cli --help\" in this language by localized-manual.sh."
            print title
            usage = substr(line[1], index(line[1], "pelaro-cli") + length("pelaro-cli"))
            sub(/^ +/, "", usage)
            summary = ""
            for (i = 2; i <= NR && line[i] != ""; ++i)
                summary = summary (summary == "" ? "" : " ") line[i]
            first = i
            print ".SH NAME"
            print "pelaro\\-cli \\- " roff(summary)
            print ".SH SYNOPSIS"
            print ".B pelaro\\-cli"
            print roff(usage)
            print ".SH DESCRIPTION"
            print roff(summary)
            filled = 1
            for (i = first; i <= NR; ++i) {
                if (heading(i)) {
                    name = line[i]
                    sub("( |\302\240|\342\200\257)*" colon, "", name)
                    if (!filled)
                        print ".fi"
                    print ".SS " roff(name)
                    filled = 1
                } else if (line[i] == "") {
                    if (heading(i + 1))
                        continue
                    if (filled)
                        print ".PP"
                    else
                        print ".sp"
                } else {
                    if (filled && line[i] ~ /^ /) {
                        print ".nf"
                        filled = 0
                    }
                    text = roff(line[i])
                    # Columns are made of spaces, which groff may narrow on a line longer
                    # than the page; unpaddable spaces keep every column where it was.
                    if (!filled)
                        gsub(/ /, "\\ ", text)
                    print text
                }
            }
            if (!filled)
                print ".fi"
            print ".SH SEE ALSO"
            print ".BR pelaro (1),"
            print ".BR exiftool (1)"
        }' >"$out/$language/man1/pelaro-cli.1"
done
