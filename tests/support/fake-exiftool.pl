#!/usr/bin/perl
# A stand-in for ExifTool in Pelaro's runner tests, for the failures the real tool cannot be made
# to show on demand. It speaks the same protocol (-stay_open True -@ - on standard input, or
# -@ ARGFILE for a single command), prints the same "======== FILE [i/n]" progress lines with
# -progress, and understands -o PATTERN (%f and %e), -echo3, -echo4 and ${status}. A file whose
# name holds one of these words misbehaves:
#   die-here     writes half an output file, then kills itself with SIGKILL
#   stall-here   hangs until it is terminated
#   stall-deaf   hangs and ignores SIGTERM, so only SIGKILL ends it
#   slow-here    takes half a second
# "-fake-out N" and "-fake-err N" write N bytes to standard output and error output.
use strict;
use warnings;

$| = 1;

sub OutputName
{
    my ($pattern, $file) = @_;
    my ($base, $ext) = $file =~ m{([^/]*?)(?:\.([^./]*))?$};
    $ext = '' unless defined $ext;
    (my $name = $pattern) =~ s/%f/$base/g;
    $name =~ s/%e/$ext/g;
    return $name;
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
    my (@echo3, @echo4, @files, $output, $progress, $outBytes, $errBytes);
    while (@args) {
        my $arg = shift @args;
        if ($arg eq '-echo3') { push @echo3, shift @args; }
        elsif ($arg eq '-echo4') { push @echo4, shift @args; }
        elsif ($arg eq '-o') { $output = shift @args; }
        elsif ($arg eq '-progress') { $progress = 1; }
        elsif ($arg eq '-fake-out') { $outBytes = shift @args; }
        elsif ($arg eq '-fake-err') { $errBytes = shift @args; }
        elsif ($arg !~ /^-/) { push @files, $arg; }
    }
    Chatter($outBytes || 0, $errBytes || 0);
    my ($status, $done) = (0, 0);
    for my $i (1 .. @files) {
        my $file = $files[$i - 1];
        print STDOUT "======== $file [$i/" . scalar(@files) . "]\n" if $progress;
        if ($file =~ /die-here/) {
            if (defined $output and open(my $out, '>', OutputName($output, $file))) {
                print $out 'partial';
                close $out;
            }
            kill 'KILL', $$;
        }
        $SIG{TERM} = 'IGNORE' if $file =~ /stall-deaf/;
        sleep 1 while $file =~ /stall-/;
        select(undef, undef, undef, 0.5) if $file =~ /slow-here/;
        if (-f $file) {
            if (defined $output and open(my $out, '>', OutputName($output, $file))) {
                print $out 'cleaned';
                close $out;
            }
            ++$done;
        } else {
            print STDERR "Error: File not found - $file\n";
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
