#!/usr/bin/perl
# A stand-in for ExifTool in Pelaro's runner tests, for the failures the real tool cannot be made
# to show on demand. It speaks the same protocol (-stay_open True -@ - on standard input, or
# -@ ARGFILE for a single command), prints the same "======== FILE [i/n]" progress lines with
# -progress, and understands -o PATTERN (%d, %f and %e), -overwrite_original (through
# NAME_exiftool_tmp, renamed over NAME), -efile[!] and -efile2[!] (the names of the files that
# failed are added to the first), -echo3, -echo4 and ${status}. A lone -ver prints
# $FAKE_EXIFTOOL_VERSION (12.57 when unset). When $FAKE_EXIFTOOL_TRACE names a file, every file
# started adds "PID FILE" to it, so a test can tell which process cleaned what. A cleaned file
# holds "cleaned". A file whose name holds one of these words misbehaves:
#   die-here     writes half an output file, then kills itself with SIGKILL
#   stall-here   writes half an output file, then hangs until it is terminated
#   stall-deaf   the same, but ignores SIGTERM, so only SIGKILL ends it
#   slow-here    takes half a second
# "-fake-out N" and "-fake-err N" write N bytes to standard output and error output.
use strict;
use warnings;

$| = 1;

sub OutputName
{
    my ($pattern, $file) = @_;
    my ($dir, $base, $ext) = $file =~ m{^(.*/)?([^/]*?)(?:\.([^./]*))?$};
    $dir = '' unless defined $dir;
    $ext = '' unless defined $ext;
    # One pass, so a code that the folder or name itself holds stays as it is.
    my %codes = (d => $dir, f => $base, e => $ext);
    (my $name = $pattern) =~ s/%([dfe])/$codes{$1}/g;
    return $name;
}

sub WriteFile
{
    my ($name, $text) = @_;
    open(my $out, '>', $name) or return 0;
    print $out $text;
    return close $out;
}

sub AddLine
{
    my ($name, $line) = @_;
    return unless defined $name and length $name;
    open(my $out, '>>', $name) or return;
    print $out "$line\n";
    close $out;
}

sub Chatter
{
    my ($outBytes, $errBytes) = @_;
    # Both streams in turns, so a reader that drains only one of them makes this block.
    while ($outBytes > 0 or $errBytes > 0) {
        my $out = $outBytes < 65536 ? $outBytes : 65536;
        my $err = $errBytes < 65536 ? $errBytes : 65536;
        print STDOUT 'o' x $out;
        print STDERR 'e' x $err;
        $outBytes -= $out;
        $errBytes -= $err;
    }
}

# Runs one command; returns its exit status.
sub Run
{
    my @args = @_;
    my (@echo3, @echo4, @files, $output, $overwrite, $progress, $outBytes, $errBytes, $version, %efile);
    while (@args) {
        my $arg = shift @args;
        if ($arg eq '-echo3') { push @echo3, shift @args; }
        elsif ($arg eq '-echo4') { push @echo4, shift @args; }
        elsif ($arg eq '-o') { $output = shift @args; }
        elsif ($arg eq '-overwrite_original') { $overwrite = 1; }
        elsif ($arg eq '-ver') { $version = 1; }
        elsif ($arg =~ /^-efile(\d*)(!?)$/) {
            my $name = shift @args;
            unlink $name if $2;
            $efile{$1 || 1} = $name;
        }
        elsif ($arg eq '-progress') { $progress = 1; }
        elsif ($arg eq '-fake-out') { $outBytes = shift @args; }
        elsif ($arg eq '-fake-err') { $errBytes = shift @args; }
        elsif ($arg !~ /^-/) { push @files, $arg; }
    }
    Chatter($outBytes || 0, $errBytes || 0);
    print STDOUT $ENV{FAKE_EXIFTOOL_VERSION} // '12.57', "\n" if $version and not @files;
    my ($status, $done) = (0, 0);
    for my $i (1 .. @files) {
        my $file = $files[$i - 1];
        print STDOUT "======== $file [$i/" . scalar(@files) . "]\n" if $progress;
        AddLine($ENV{FAKE_EXIFTOOL_TRACE}, "$$ $file");
        my $written = $overwrite ? "${file}_exiftool_tmp" : defined $output ? OutputName($output, $file) : undef;
        if ($file =~ /die-here|stall-/) {
            WriteFile($written, 'partial') if defined $written;
            kill 'KILL', $$ if $file =~ /die-here/;
            $SIG{TERM} = 'IGNORE' if $file =~ /stall-deaf/;
            sleep 1 while 1;
        }
        select(undef, undef, undef, 0.5) if $file =~ /slow-here/;
        if (-f $file) {
            WriteFile($written, 'cleaned') if defined $written;
            rename($written, $file) if $overwrite;
            ++$done;
        } else {
            print STDERR "Error: File not found - $file\n";
            AddLine($efile{1}, $file);
            $status = 1;
        }
    }
    print STDOUT "    $done image files read\n" if @files;
    print STDOUT join("\n", @echo3), "\n" if @echo3;
    if (@echo4) {
        (my $text = join("\n", @echo4) . "\n") =~ s/\$\{status\}/$status/g;
        print STDERR $text;
    }
    return $status;
}

sub Arguments
{
    my @lines;
    for my $line (@_) {
        $line =~ s/[\r\n]+$//;
        $line =~ s/^\s+//;
        next if $line eq '' or ($line =~ /^#/ and $line !~ s/^#\[CSTR\]//);
        push @lines, $line;
    }
    return @lines;
}

# The charset arguments some systems put first change nothing here.
splice(@ARGV, 0, 2) while @ARGV >= 2 and $ARGV[0] eq '-charset';

if (@ARGV == 4 and $ARGV[0] eq '-stay_open' and $ARGV[2] eq '-@' and $ARGV[3] eq '-') {
    my @args;
    while (defined(my $line = <STDIN>)) {
        my ($arg) = Arguments($line);
        next unless defined $arg;
        if ($arg =~ /^-execute(\d*)$/) {
            Run(@args);
            print STDOUT "{ready$1}\n";
            @args = ();
        } elsif (@args and $args[-1] eq '-stay_open' and $arg =~ /^(false|0)$/i) {
            exit 0;
        } else {
            push @args, $arg;
        }
    }
    exit 0;
} elsif (@ARGV == 2 and $ARGV[0] eq '-@') {
    open(my $list, '<', $ARGV[1]) or die "Cannot open $ARGV[1]\n";
    my @lines = <$list>;
    close $list;
    exit Run(Arguments(@lines));
}
die "fake-exiftool: unexpected arguments @ARGV\n";
