#!/usr/bin/env bash
# Printing through a real print system. Starts a private CUPS scheduler (its own
# configuration, spool and log folders and its own socket in a temporary folder; the
# machine's CUPS is neither used nor changed) with two cups-pdf virtual printers, then
# runs the test program, which prints through the program's print commands and reads the
# PDFs that cups-pdf writes. cups-pdf reads its settings from /etc/cups only: one small
# file per printer, named after this run, is put there and removed at the end.
# Exits 77 (reported as skipped) where CUPS cannot run.
set -uo pipefail
test_program=$1

skip() {
  echo "SKIP: $*"
  exit 77
}
[ "$(id -u)" -eq 0 ] || skip "the cups-pdf printer needs a scheduler started as root"
for tool in cupsd lpadmin lpstat pdftotext pdfimages pdfinfo pdftocairo; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is missing (tools/setup-debian.sh installs cups, printer-driver-cups-pdf and poppler-utils)"
done
backend=/usr/lib/cups/backend/cups-pdf
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -x "$backend" ] && [ -f "$ppd" ] || skip "the cups-pdf printer driver is missing (printer-driver-cups-pdf)"
[ -d /etc/cups ] && [ -w /etc/cups ] || skip "/etc/cups cannot take the cups-pdf settings"
# An enforced AppArmor profile keeps cupsd and its backends to the system's own folders.
if grep -qs 'cupsd.*(enforce)' /sys/kernel/security/apparmor/profiles; then
  skip "AppArmor confines cupsd to the system's CUPS folders"
fi

work=$(mktemp -d /tmp/nimbora-cups.XXXXXX) || exit 1
# The filters run as the scheduler's own user: every folder they pass must be open to it.
chmod 755 "$work"
tag=nimbora-test-$$
cupsd_pid=
pdf_confs=()
cleanup() {
  if [ -n "$cupsd_pid" ]; then
    kill "$cupsd_pid" 2>/dev/null
    wait "$cupsd_pid" 2>/dev/null
  fi
  rm -f "${pdf_confs[@]}"
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work"/{conf,spool,cache,state,log,tmp}
chmod 1777 "$work/tmp"
cat >"$work/conf/cupsd.conf" <<CONF
Listen $work/cups.sock
LogLevel info
WebInterface No
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
CONF
cat >"$work/conf/cups-files.conf" <<CONF
ServerRoot $work/conf
RequestRoot $work/spool
CacheDir $work/cache
StateDir $work/state
TempDir $work/tmp
AccessLog $work/log/access_log
ErrorLog $work/log/error_log
PageLog $work/log/page_log
CONF

cupsd -f -c "$work/conf/cupsd.conf" -s "$work/conf/cups-files.conf" >"$work/log/cupsd.out" 2>&1 &
cupsd_pid=$!
export CUPS_SERVER=$work/cups.sock
for _ in $(seq 100); do
  lpstat -r >/dev/null 2>&1 && break
  sleep 0.1
done
if ! lpstat -r >/dev/null 2>&1; then
  cat "$work/log/cupsd.out" "$work/log/error_log" 2>/dev/null
  skip "the private CUPS scheduler did not start"
fi

# Two printers: the default one and another that the print dialog chooses.
for name in default other; do
  queue=$tag-$name
  out=$work/out-$name
  mkdir -p "$out"
  conf=/etc/cups/cups-pdf-$queue.conf
  pdf_confs+=("$conf")
  cat >"$conf" <<CONF
Out $out
AnonDirName $out
Spool $work/pdfspool-$name
Log $work/log
Label 0
CONF
  # pdftocairo keeps the text of the Japanese fonts through CUPS's PostScript step; the
  # default converter turns it into unnamed glyphs that no text extraction can read.
  if ! lpadmin -p "$queue" -v "cups-pdf:/$queue" -P "$ppd" -o pdftops-renderer-default=pdftocairo -E 2>"$work/log/lpadmin"; then
    cat "$work/log/lpadmin"
    echo "FAIL: cannot add the printer $queue"
    exit 1
  fi
done
lpadmin -d "$tag-default"

export PRINTER=$tag-default
export NIMBORA_CUPS_DEFAULT=$tag-default NIMBORA_CUPS_DEFAULT_OUT=$work/out-default
export NIMBORA_CUPS_OTHER=$tag-other NIMBORA_CUPS_OTHER_OUT=$work/out-other
"$test_program"
status=$?
if [ $status -ne 0 ]; then
  echo "--- scheduler log"
  grep -E '^[EW]' "$work/log/error_log" | tail -20
fi
exit $status
