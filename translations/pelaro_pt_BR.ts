<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AdditionalOptionsPage</name>
    <message>
        <source>Obfuscate File &amp;Dates</source>
        <translation>Ofuscar &amp;datas dos arquivos</translation>
    </message>
    <message>
        <source>Generate a &amp;random date</source>
        <translation>&amp;Gerar uma data aleatória</translation>
    </message>
    <message>
        <source>Set to ne&amp;w date:</source>
        <translation>Definir uma &amp;nova data:</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(alterar)</translation>
    </message>
    <message>
        <source>If processing &amp;fails, move original file to:</source>
        <translation>Se o processamento falhar, &amp;mover o arquivo original para:</translation>
    </message>
    <message>
        <source>Recycle b&amp;in</source>
        <translation>&amp;Lixeira</translation>
    </message>
    <message>
        <source>F&amp;older:</source>
        <translation>&amp;Pasta:</translation>
    </message>
    <message>
        <source>&amp;Keep image orientation</source>
        <translation>Manter a &amp;orientação da imagem</translation>
    </message>
    <message>
        <source>Ignore minor errors and warnings</source>
        <translation>Ignorar erros e avisos menores</translation>
    </message>
    <message>
        <source>Additional Options</source>
        <translation>Opções adicionais</translation>
    </message>
    <message>
        <source>Select output folder:</source>
        <translation>Selecione a pasta de destino:</translation>
    </message>
    <message>
        <source>Tras&amp;h</source>
        <translation>Li&amp;xeira</translation>
    </message>
    <message>
        <source>The folder does not exist yet; it is made when a file fails.</source>
        <translation>A pasta ainda não existe; ela será criada quando um arquivo falhar.</translation>
    </message>
</context>
<context>
    <name>ButtonRow</name>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Voltar</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Avançar &gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>CleanedFilesList</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Show &amp;Metadata</source>
        <translation>Mostrar &amp;metadados</translation>
    </message>
    <message>
        <source>Not offered: no longer the file this run cleaned (changed, replaced or removed since):

%1</source>
        <translation>Não oferecido: não é mais o arquivo que esta execução limpou (alterado, substituído ou removido desde então):

%1</translation>
    </message>
    <message>
        <source>Changed since the run: not offered</source>
        <translation>Alterado desde a execução: não oferecido</translation>
    </message>
</context>
<context>
    <name>CleaningController</name>
    <message>
        <source>Open problem log...</source>
        <translation>Abrir o log de problemas…</translation>
    </message>
    <message>
        <source>Files of this run (double-click one to see its metadata):</source>
        <translation>Arquivos desta execução (clique duas vezes em um para ver os metadados dele):</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
</context>
<context>
    <name>CleaningPlan</name>
    <message>
        <source>The file name is not valid UTF-8 and cannot be handed to ExifTool exactly; rename the file, not cleaned</source>
        <translation>O nome do arquivo não é UTF-8 válido e não pode ser passado ao ExifTool sem alterações; renomeie o arquivo, não limpo</translation>
    </message>
    <message>
        <source>File name holds a line break and cannot be handed to ExifTool, not cleaned</source>
        <translation>O nome do arquivo contém uma quebra de linha e não pode ser passado ao ExifTool, não limpo</translation>
    </message>
    <message>
        <source>File not found, not cleaned</source>
        <translation>Arquivo não encontrado, não limpo</translation>
    </message>
    <message>
        <source>Output would overwrite the original, not cleaned</source>
        <translation>A saída sobrescreveria o original, não limpo</translation>
    </message>
    <message>
        <source>Output would overwrite another image of this batch, not cleaned</source>
        <translation>A saída sobrescreveria outra imagem deste lote, não limpo</translation>
    </message>
    <message>
        <source>holds a folder separator (&quot;/&quot; or &quot;\&quot;)</source>
        <translation>contém um separador de pastas (“/” ou “\”)</translation>
    </message>
    <message>
        <source>is only dots</source>
        <translation>contém apenas pontos</translation>
    </message>
    <message>
        <source>holds a control character</source>
        <translation>contém um caractere de controle</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, which file names cannot hold here</source>
        <translation>contém “%1”, que não pode aparecer aqui em nomes de arquivo</translation>
    </message>
    <message>
        <source>holds a line break</source>
        <translation>contém uma quebra de linha</translation>
    </message>
    <message>
        <source>The prefix &quot;%1&quot; %2; it must be a plain part of a file name.</source>
        <translation>O prefixo “%1” %2; ele deve ser uma parte simples de um nome de arquivo.</translation>
    </message>
    <message>
        <source>The suffix &quot;%1&quot; %2; it must be a plain part of a file name.</source>
        <translation>O sufixo “%1” %2; ele deve ser uma parte simples de um nome de arquivo.</translation>
    </message>
    <message>
        <source>Another image of this batch has the same output name %1; saved as %2</source>
        <translation>Outra imagem deste lote tem o mesmo nome de saída %1; salva como %2</translation>
    </message>
    <message>
        <source>Not a regular file (a FIFO or a device), not cleaned</source>
        <translation>Não é um arquivo comum (é um FIFO ou um dispositivo), não limpo</translation>
    </message>
    <message>
        <source>The link leads to a file of another user, which is not replaced; not cleaned</source>
        <translation>O link leva a um arquivo de outro usuário, que não é substituído; não limpo</translation>
    </message>
</context>
<context>
    <name>CleaningRun</name>
    <message>
        <source>(version unknown)</source>
        <translation>(versão desconhecida)</translation>
    </message>
    <message>
        <source>%1 image processed</source>
        <translation>%1 imagem processada</translation>
    </message>
    <message>
        <source>%1 images processed</source>
        <translation>%1 imagens processadas</translation>
    </message>
    <message>
        <source> (%1 KB saved)</source>
        <translation> (%1 KB economizados)</translation>
    </message>
    <message>
        <source>
in %1 seconds (%2 sec avg)</source>
        <translation>
em %1 segundos (média de %2 s)</translation>
    </message>
    <message>
        <source>
Cancelled.</source>
        <translation>
Cancelado.</translation>
    </message>
    <message>
        <source>
1 file could not be cleaned.</source>
        <translation>
1 arquivo não pôde ser limpo.</translation>
    </message>
    <message>
        <source>
%1 files could not be cleaned.</source>
        <translation>
%1 arquivos não puderam ser limpos.</translation>
    </message>
    <message>
        <source>

Problems were reported. See log for details.</source>
        <translation>

Foram relatados problemas. Veja o log para mais detalhes.</translation>
    </message>
    <message>
        <source>Internal program error!
</source>
        <translation>Erro interno do programa!
</translation>
    </message>
    <message>
        <source>Pelaro found no private folder for its work files%1. Set TEMP to a folder you can write to.</source>
        <translation>O Pelaro não encontrou uma pasta privada para seus arquivos de trabalho%1. Defina TEMP como uma pasta em que você possa gravar.</translation>
    </message>
    <message>
        <source> (%1 is missing)</source>
        <translation> (%1 não existe)</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Preparando…</translation>
    </message>
    <message>
        <source>Listed more than once, cleaned once</source>
        <translation>Listado mais de uma vez, limpo uma vez</translation>
    </message>
    <message>
        <source>Cleaning images...</source>
        <translation>Limpando as imagens…</translation>
    </message>
    <message>
        <source>No safe place to write the cleaned copy</source>
        <translation>Nenhum lugar seguro para gravar a cópia limpa</translation>
    </message>
    <message>
        <source>ExifTool could not be run: %1</source>
        <translation>Não foi possível executar o ExifTool: %1</translation>
    </message>
    <message>
        <source>ExifTool made no progress on this file for too long and was stopped</source>
        <translation>O ExifTool ficou tempo demais sem progredir neste arquivo e foi interrompido</translation>
    </message>
    <message>
        <source>ExifTool ended abnormally while cleaning this file</source>
        <translation>O ExifTool terminou de forma anormal ao limpar este arquivo</translation>
    </message>
    <message>
        <source>ExifTool could not clean this file (%1)</source>
        <translation>O ExifTool não conseguiu limpar este arquivo (%1)</translation>
    </message>
    <message>
        <source>ExifTool could not be started (%1)</source>
        <translation>Não foi possível iniciar o ExifTool (%1)</translation>
    </message>
    <message>
        <source>The command was refused (%1)</source>
        <translation>O comando foi recusado (%1)</translation>
    </message>
    <message>
        <source>ExifTool wrote no cleaned copy</source>
        <translation>O ExifTool não gravou nenhuma cópia limpa</translation>
    </message>
    <message>
        <source>The cleaned copy could not be moved into place (%1)</source>
        <translation>Não foi possível mover a cópia limpa para o lugar dela (%1)</translation>
    </message>
    <message>
        <source>Checking files...</source>
        <translation>Verificando os arquivos…</translation>
    </message>
    <message>
        <source>Obfuscating file dates...</source>
        <translation>Ofuscando as datas dos arquivos…</translation>
    </message>
    <message>
        <source>The file date could not be set</source>
        <translation>Não foi possível definir a data do arquivo</translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>Concluído!</translation>
    </message>
    <message>
        <source>ExifTool %1 at %2 is too old to be run safely: versions before 12.24 run code hidden in crafted images, and versions before 12.38 run commands hidden in file names. Install ExifTool 12.38 or newer (on Debian and Ubuntu: apt-get install libimage-exiftool-perl; elsewhere from exiftool.org) or put a newer exiftool beside Pelaro (tools/get-exiftool.sh in Pelaro&apos;s sources fetches a current one).</source>
        <translation>O ExifTool %1 em %2 é antigo demais para ser executado com segurança: versões anteriores à 12.24 executam código escondido em imagens manipuladas, e versões anteriores à 12.38 executam comandos escondidos em nomes de arquivo. Instale o ExifTool 12.38 ou mais recente (no Debian e no Ubuntu: apt-get install libimage-exiftool-perl; em outros sistemas, pelo exiftool.org) ou coloque um exiftool mais recente ao lado do Pelaro (tools/get-exiftool.sh, no código-fonte do Pelaro, baixa um atual).</translation>
    </message>
    <message>
        <source>This output file exists already. Do you want to overwrite it?</source>
        <translation>Este arquivo de saída já existe. Deseja sobrescrevê-lo?</translation>
    </message>
    <message>
        <source>%1 output files exist already. Do you want to overwrite them?</source>
        <translation>%1 arquivos de saída já existem. Deseja sobrescrevê-los?</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e mais %1</translation>
    </message>
    <message>
        <source>No keeps them: their images are not cleaned and stay in the list.</source>
        <translation>“Não” os mantém: as imagens deles não são limpas e continuam na lista.</translation>
    </message>
    <message>
        <source>cleaned, holds data that could not be removed</source>
        <translation>limpo, contém dados que não puderam ser removidos</translation>
    </message>
    <message>
        <source>failed, not cleaned</source>
        <translation>falhou, não limpo</translation>
    </message>
    <message>
        <source>skipped, not cleaned</source>
        <translation>ignorado, não limpo</translation>
    </message>
    <message>
        <source>not cleaned, the run was cancelled</source>
        <translation>não limpo, a execução foi cancelada</translation>
    </message>
    <message>
        <source>existing output kept, not cleaned</source>
        <translation>saída existente mantida, não limpo</translation>
    </message>
    <message>
        <source>cleaned, not checked</source>
        <translation>limpo, não verificado</translation>
    </message>
    <message>
        <source>cleaned, keeps data you chose to keep</source>
        <translation>limpo, mantém dados que você escolheu manter</translation>
    </message>
    <message>
        <source>cleaned, nothing identifying left</source>
        <translation>limpo, não resta nada que identifique</translation>
    </message>
    <message>
        <source>listed twice, cleaned once</source>
        <translation>listado duas vezes, limpo uma vez</translation>
    </message>
    <message>
        <source>1 file was not cleaned: its existing output was kept.</source>
        <translation>1 arquivo não foi limpo: a saída existente dele foi mantida.</translation>
    </message>
    <message>
        <source>%1 files were not cleaned: their existing outputs were kept.</source>
        <translation>%1 arquivos não foram limpos: as saídas existentes deles foram mantidas.</translation>
    </message>
    <message>
        <source>1 file was not cleaned and is still in the list.</source>
        <translation>1 arquivo não foi limpo e continua na lista.</translation>
    </message>
    <message>
        <source>%1 files were not cleaned and are still in the list.</source>
        <translation>%1 arquivos não foram limpos e continuam na lista.</translation>
    </message>
    <message>
        <source>Stopping the check...</source>
        <translation>Interrompendo a verificação…</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando…</translation>
    </message>
    <message>
        <source>Pelaro cannot use a private folder for its work files: %1. Set TEMP to a folder of your own.</source>
        <translation>O Pelaro não pode usar uma pasta privada para os arquivos de trabalho dele: %1. Defina TEMP como uma pasta sua.</translation>
    </message>
    <message>
        <source>the output folder cannot be written to (%1)</source>
        <translation>não é possível gravar na pasta de destino (%1)</translation>
    </message>
    <message>
        <source>The original was replaced by something else during the run</source>
        <translation>O original foi substituído por outra coisa durante a execução</translation>
    </message>
    <message>
        <source>The cleaned copy could not be given the original&apos;s permissions (%1)</source>
        <translation>Não foi possível dar à cópia limpa as permissões do original (%1)</translation>
    </message>
    <message>
        <source>Checking the files cleaned before the cancel...</source>
        <translation>Verificando os arquivos limpos antes do cancelamento…</translation>
    </message>
    <message>
        <source>Counting tags...</source>
        <translation>Contando as tags…</translation>
    </message>
    <message>
        <source>The file changed while it was being cleaned</source>
        <translation>O arquivo mudou enquanto era limpo</translation>
    </message>
    <message>
        <source>The private folder the cleaned copy was written into was replaced during the run (%1); the copy was not used</source>
        <translation>A pasta privada em que a cópia limpa foi gravada foi substituída durante a execução (%1); a cópia não foi usada</translation>
    </message>
    <message>
        <source>The file could not be read safely in a folder other users may change (%1)</source>
        <translation>Não foi possível ler o arquivo com segurança em uma pasta que outros usuários podem alterar (%1)</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>ExifTool %1 at %2 is too old to be run safely: versions before 12.24 run code hidden in crafted images, and versions before 12.38 run commands hidden in file names. Put ExifTool 12.38 or newer (the Windows executable from exiftool.org, with its exiftool_files folder) beside Pelaro in its place.</source>
        <translation>O ExifTool %1 em %2 é antigo demais para ser executado com segurança: versões anteriores à 12.24 executam código escondido em imagens manipuladas, e versões anteriores à 12.38 executam comandos escondidos em nomes de arquivo. Coloque em seu lugar o ExifTool 12.38 ou mais recente (o executável para Windows do exiftool.org, com a pasta exiftool_files) junto ao Pelaro.</translation>
    </message>
    <message>
        <source>Side files...</source>
        <translation>Arquivos vinculados...</translation>
    </message>
    <message>
        <source>The side file could not be cleaned: %1</source>
        <translation>Não foi possível limpar o arquivo vinculado: %1</translation>
    </message>
</context>
<context>
    <name>ConsoleRunner</name>
    <message>
        <source>ExifTool was not found. Pelaro looked for %1 in its own folder (%2) and on the PATH. Install it (on Debian and Ubuntu: apt-get install libimage-exiftool-perl) or put %1 beside Pelaro.</source>
        <translation>O ExifTool não foi encontrado. O Pelaro procurou %1 na própria pasta (%2) e no PATH. Instale-o (no Debian e no Ubuntu: apt-get install libimage-exiftool-perl) ou coloque %1 ao lado do Pelaro.</translation>
    </message>
    <message>
        <source>ExifTool was not found. Pelaro looked for %1 in its own folder (%2) and on the PATH. Put %1 (the Windows executable from exiftool.org, with its exiftool_files folder) beside Pelaro.</source>
        <translation>O ExifTool não foi encontrado. O Pelaro procurou %1 na própria pasta (%2) e no PATH. Coloque %1 (o executável para Windows do exiftool.org, com a pasta exiftool_files) junto ao Pelaro.</translation>
    </message>
</context>
<context>
    <name>ErrorInfo</name>
    <message>
        <source>Out of memory</source>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Índice fora do intervalo</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Erro interno</translation>
    </message>
</context>
<context>
    <name>ExecutePage</name>
    <message>
        <source>Processing images, please wait...</source>
        <translation>Processando as imagens, aguarde…</translation>
    </message>
    <message>
        <source>%1 of 1 file</source>
        <translation>%1 de 1 arquivo</translation>
    </message>
    <message>
        <source>%1 of %2 files</source>
        <translation>%1 de %2 arquivos</translation>
    </message>
    <message>
        <source>A few seconds left</source>
        <translation>Faltam poucos segundos</translation>
    </message>
    <message>
        <source>About %1 left</source>
        <translation>Faltam cerca de %1</translation>
    </message>
</context>
<context>
    <name>ExifToolCommand</name>
    <message>
        <source>Not sent to ExifTool: argument %1 holds a line break.</source>
        <translation>Não enviado ao ExifTool: o argumento %1 contém uma quebra de linha.</translation>
    </message>
    <message>
        <source>Not sent to ExifTool: argument %1 (%2) would change how the commands are separated.</source>
        <translation>Não enviado ao ExifTool: o argumento %1 (%2) mudaria a forma como os comandos são separados.</translation>
    </message>
</context>
<context>
    <name>ExifToolErrors</name>
    <message>
        <source>a temporary file of an earlier, interrupted run is in the way</source>
        <translation>um arquivo temporário de uma execução anterior interrompida impede a operação</translation>
    </message>
    <message>
        <source>a file of the output&apos;s name is in the way</source>
        <translation>um arquivo com o nome da saída impede a operação</translation>
    </message>
    <message>
        <source>the cleaned copy could not be written (is the disk full?)</source>
        <translation>não foi possível gravar a cópia limpa (o disco está cheio?)</translation>
    </message>
    <message>
        <source>the output folder cannot be written to</source>
        <translation>não é possível gravar na pasta de saída</translation>
    </message>
    <message>
        <source>the cleaned copy could not replace the original</source>
        <translation>a cópia limpa não pôde substituir o original</translation>
    </message>
    <message>
        <source>the file could not be opened (was it moved or deleted?)</source>
        <translation>não foi possível abrir o arquivo (ele foi movido ou excluído?)</translation>
    </message>
    <message>
        <source>ExifTool cannot write this kind of file</source>
        <translation>O ExifTool não consegue gravar este tipo de arquivo</translation>
    </message>
    <message>
        <source>the file is damaged or is not an image ExifTool can read</source>
        <translation>o arquivo está danificado ou não é uma imagem que o ExifTool consiga ler</translation>
    </message>
    <message>
        <source>%1 (ExifTool: %2)</source>
        <translation>%1 (ExifTool: %2)</translation>
    </message>
    <message>
        <source>ExifTool reported an error</source>
        <translation>O ExifTool relatou um erro</translation>
    </message>
    <message>
        <source>ExifTool reported: %1</source>
        <translation>O ExifTool relatou: %1</translation>
    </message>
    <message>
        <source>the file is in use by another program, which lets no other program read it</source>
        <translation>o arquivo está em uso por outro programa, que não permite que nenhum outro programa o leia</translation>
    </message>
</context>
<context>
    <name>ExifToolPool</name>
    <message>
        <source>Cancelled before it was handed to ExifTool.</source>
        <translation>Cancelado antes de ser passado ao ExifTool.</translation>
    </message>
</context>
<context>
    <name>ExifToolProcess</name>
    <message>
        <source> while working on %1 (file %2 of %3)</source>
        <translation> ao processar %1 (arquivo %2 de %3)</translation>
    </message>
    <message>
        <source>Could not start ExifTool (%1): %2</source>
        <translation>Não foi possível iniciar o ExifTool (%1): %2</translation>
    </message>
    <message>
        <source>ExifTool (%1) ended with exit code %2 before the command was done%3.</source>
        <translation>O ExifTool (%1) terminou com o código de saída %2 antes de concluir o comando%3.</translation>
    </message>
    <message>
        <source>ExifTool (%1) ended abnormally%2: %3</source>
        <translation>O ExifTool (%1) terminou de forma anormal%2: %3</translation>
    </message>
    <message>
        <source>ExifTool (%1) made no progress for %2 s%3 and was stopped.</source>
        <translation>O ExifTool (%1) ficou %2 s sem progredir%3 e foi interrompido.</translation>
    </message>
    <message>
        <source>ExifTool (%1) was stopped before the command was done%2, because it was shut down.</source>
        <translation>O ExifTool (%1) foi interrompido antes de concluir o comando%2, porque estava sendo encerrado.</translation>
    </message>
</context>
<context>
    <name>FileAdding</name>
    <message>
        <source>Supported image types (%1);;All files (*.*)</source>
        <translation>Tipos de imagem suportados (%1);;Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>Select A Directory</source>
        <translation>Selecione uma pasta</translation>
    </message>
</context>
<context>
    <name>FileOps</name>
    <message>
        <source>Windows error %1</source>
        <translation>Erro do Windows %1</translation>
    </message>
    <message>
        <source>the copy is incomplete</source>
        <translation>a cópia está incompleta</translation>
    </message>
    <message>
        <source>no folder given</source>
        <translation>nenhuma pasta informada</translation>
    </message>
    <message>
        <source>cannot create %1</source>
        <translation>não é possível criar %1</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>não é possível criar %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder (it may be a link somebody planted)</source>
        <translation>%1 não é uma pasta (pode ser um link que alguém colocou ali)</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 pertence a outro usuário</translation>
    </message>
    <message>
        <source>cannot close %1 to other users: %2</source>
        <translation>não é possível bloquear o acesso de outros usuários a %1: %2</translation>
    </message>
    <message>
        <source>cannot set the permissions</source>
        <translation>não é possível definir as permissões</translation>
    </message>
    <message>
        <source>it is no regular file (it may be a link put there)</source>
        <translation>não é um arquivo comum (pode ser um link colocado ali)</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>o arquivo mudou enquanto era lido</translation>
    </message>
</context>
<context>
    <name>FilesPage</name>
    <message>
        <source>Add &amp;Images</source>
        <translation>Adicionar &amp;imagens</translation>
    </message>
    <message>
        <source>Add from &amp;Folder</source>
        <translation>Adicionar &amp;pasta</translation>
    </message>
    <message>
        <source>Doubleclick an image to view metadata</source>
        <translation>Clique duas vezes em uma imagem para ver os metadados</translation>
    </message>
    <message>
        <source>0 images</source>
        <translation>0 imagem</translation>
    </message>
    <message>
        <source>%1 images</source>
        <translation>%1 imagens</translation>
    </message>
    <message>
        <source>Error adding file...</source>
        <translation>Erro ao adicionar o arquivo…</translation>
    </message>
    <message>
        <source>Error adding files: Error%1 (%2)</source>
        <translation>Erro ao adicionar os arquivos: erro %1 (%2)</translation>
    </message>
    <message>
        <source>Select a folder with images to add:</source>
        <translation>Selecione uma pasta com imagens para adicionar:</translation>
    </message>
    <message>
        <source>Adding files...</source>
        <translation>Adicionando arquivos…</translation>
    </message>
    <message>
        <source>%1 image</source>
        <translation>%1 imagem</translation>
    </message>
    <message>
        <source>1 tag</source>
        <translation>1 tag</translation>
    </message>
    <message>
        <source>%1 tags</source>
        <translation>%1 tags</translation>
    </message>
    <message>
        <source>not an image ExifTool can read</source>
        <translation>não é uma imagem que o ExifTool consiga ler</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>tag count, then the note on a dated name</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>the file name holds a date</source>
        <translation>o nome do arquivo contém uma data</translation>
    </message>
    <message>
        <source>+ %1</source>
        <comment>the side files that travel with the image</comment>
        <translation>+ %1</translation>
    </message>
</context>
<context>
    <name>FinishedPage</name>
    <message>
        <source>Finished!</source>
        <translation>Concluído!</translation>
    </message>
    <message>
        <source>Open log file...</source>
        <translation>Abrir o arquivo de log…</translation>
    </message>
    <message>
        <source>Show what is left...</source>
        <translation>Mostrar o que restou…</translation>
    </message>
    <message>
        <source>Click here to open the destination folder...</source>
        <translation>Clique aqui para abrir a pasta de destino…</translation>
    </message>
    <message>
        <source>The cleaned images are no longer listed: Back starts a new batch.</source>
        <translation>As imagens limpas não estão mais na lista: “Voltar” começa um novo lote.</translation>
    </message>
    <message>
        <source>Back returns to the list, which holds the images still to clean.</source>
        <translation>“Voltar” volta à lista, que contém as imagens ainda a limpar.</translation>
    </message>
</context>
<context>
    <name>FirstActivation</name>
    <message>
        <source>Because of a bug in Windows 7, your system is using a font set that is too large for your current DPI settings. This may cause Pelaro (and other applications) to look distorted. Although only a visual problem, I recommend you to fix this problem, and will now open a page with help!</source>
        <translation>Por causa de um bug do Windows 7, seu sistema está usando um conjunto de fontes grande demais para as configurações de DPI atuais. Isso pode deixar o Pelaro (e outros aplicativos) com aparência distorcida. Embora seja apenas um problema visual, recomendo que você o corrija; uma página de ajuda será aberta agora!</translation>
    </message>
    <message>
        <source>Important Information</source>
        <translation>Informação importante</translation>
    </message>
    <message>
        <source>Adding files...</source>
        <translation>Adicionando arquivos…</translation>
    </message>
    <message>
        <source>No files to process...</source>
        <translation>Nenhum arquivo para processar…</translation>
    </message>
    <message>
        <source>No files to process in %1</source>
        <translation>Nenhum arquivo para processar em %1</translation>
    </message>
    <message>
        <source>The stored options do not allow a run: %1</source>
        <translation>As opções salvas não permitem uma execução: %1</translation>
    </message>
    <message>
        <source>The folder to clean does not exist: %1</source>
        <translation>A pasta a limpar não existe: %1</translation>
    </message>
    <message>
        <source>Interrupted before anything was cleaned.</source>
        <translation>Interrompido antes de limpar qualquer coisa.</translation>
    </message>
    <message>
        <source>Pelaro cannot find these files or folders:

%1</source>
        <translation>O Pelaro não encontra estes arquivos ou pastas:

%1</translation>
    </message>
</context>
<context>
    <name>HeldFolder</name>
    <message>
        <source>not a folder</source>
        <translation>não é uma pasta</translation>
    </message>
    <message>
        <source>the folder belongs to another user, who could replace what Pelaro makes in it; choose a folder of your own</source>
        <translation>a pasta pertence a outro usuário, que poderia substituir o que o Pelaro cria nela; escolha uma pasta sua</translation>
    </message>
    <message>
        <source>other users may rename what is in the folder (it is writable by others and not sticky); choose a folder of your own</source>
        <translation>outros usuários podem renomear o que está na pasta (outros podem gravar nela e ela não é “sticky”); escolha uma pasta sua</translation>
    </message>
    <message>
        <source>the folder made was replaced at once</source>
        <translation>a pasta criada foi substituída imediatamente</translation>
    </message>
    <message>
        <source>it is no longer the folder Pelaro made</source>
        <translation>não é mais a pasta que o Pelaro criou</translation>
    </message>
    <message>
        <source>it was replaced by a link or a file</source>
        <translation>foi substituída por um link ou um arquivo</translation>
    </message>
    <message>
        <source>it was replaced by another folder</source>
        <translation>foi substituída por outra pasta</translation>
    </message>
    <message>
        <source>its owner or access was changed</source>
        <translation>o proprietário ou as permissões foram alterados</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>1 file left out that is a cleaned copy of another image there</source>
        <translation>1 arquivo deixado de fora por ser uma cópia limpa de outra imagem da mesma pasta</translation>
    </message>
    <message>
        <source>%1 files left out that are cleaned copies of other images there</source>
        <translation>%1 arquivos deixados de fora por serem cópias limpas de outras imagens da mesma pasta</translation>
    </message>
    <message>
        <source>1 link left out, as a link in a folder may lead anywhere</source>
        <translation>1 link deixado de fora, pois um link em uma pasta pode levar a qualquer lugar</translation>
    </message>
    <message>
        <source>%1 links left out, as a link in a folder may lead anywhere</source>
        <translation>%1 links deixados de fora, pois um link em uma pasta pode levar a qualquer lugar</translation>
    </message>
</context>
<context>
    <name>InputPins</name>
    <message>
        <source>there is no private work folder</source>
        <translation>não há uma pasta de trabalho privada</translation>
    </message>
</context>
<context>
    <name>MetadataPage</name>
    <message>
        <source>&amp;All supported</source>
        <translation>&amp;Todos os suportados</translation>
    </message>
    <message>
        <source>&amp;Exif</source>
        <translation>&amp;Exif</translation>
    </message>
    <message>
        <source>Exif &amp;GPS</source>
        <translation>Exif &amp;GPS</translation>
    </message>
    <message>
        <source>Exif &amp;Thumb</source>
        <translation>&amp;Miniatura Exif</translation>
    </message>
    <message>
        <source>&amp;XMP</source>
        <translation>&amp;XMP</translation>
    </message>
    <message>
        <source>&amp;IPTC</source>
        <translation>&amp;IPTC</translation>
    </message>
    <message>
        <source>ICC &amp;Profile</source>
        <translation>&amp;Perfil ICC</translation>
    </message>
    <message>
        <source>P&amp;S Tag &amp;&amp; Thumb</source>
        <translation>Tag P&amp;S &amp;&amp; miniatura</translation>
    </message>
    <message>
        <source>Ge&amp;oTIFF</source>
        <translation>Ge&amp;oTIFF</translation>
    </message>
    <message>
        <source>APP1&amp;4</source>
        <translation>APP1&amp;4</translation>
    </message>
    <message>
        <source>All Ot&amp;her</source>
        <translation>Todos os o&amp;utros</translation>
    </message>
    <message>
        <source>Disclaimer: This program can not guarantee full support for all above tags in image formats other than JPEG. RAW images are especially complicated. You should check the produced images to make sure that undesired metadata has been removed. See the manual for more information.</source>
        <translation>Aviso: este programa não pode garantir suporte completo a todas as tags acima em formatos de imagem que não sejam JPEG. Imagens RAW são especialmente complicadas. Verifique as imagens geradas para ter certeza de que os metadados indesejados foram removidos. Consulte o manual para mais informações.</translation>
    </message>
    <message>
        <source>Metadata to remove:</source>
        <translation>Metadados a remover:</translation>
    </message>
    <message>
        <source>Tiff IFD&amp;0</source>
        <translation>Tiff IFD&amp;0</translation>
    </message>
    <message>
        <source>Choose at least one kind of metadata to remove.</source>
        <translation>Escolha pelo menos um tipo de metadados a remover.</translation>
    </message>
</context>
<context>
    <name>MetadataViewer</name>
    <message>
        <source>There was an error reading the file...

%1</source>
        <translation>Ocorreu um erro ao ler o arquivo…

%1</translation>
    </message>
    <message>
        <source>There was an error reading the file...

%1: %2</source>
        <translation>Ocorreu um erro ao ler o arquivo…

%1: %2</translation>
    </message>
    <message>
        <source>Changed since this run cleaned it: what follows is not the file the run wrote.</source>
        <translation>Alterado desde que esta execução o limpou: o que segue não é o arquivo que a execução gravou.</translation>
    </message>
</context>
<context>
    <name>OutputPage</name>
    <message>
        <source>&amp;Overwrite original</source>
        <translation>&amp;Sobrescrever o original</translation>
    </message>
    <message>
        <source>Save cleaned images in this fol&amp;der:</source>
        <translation>Salvar as imagens limpas nesta pas&amp;ta:</translation>
    </message>
    <message>
        <source>Add &amp;prefix:</source>
        <translation>Adicionar &amp;prefixo:</translation>
    </message>
    <message>
        <source>Add s&amp;uffix:</source>
        <translation>Adicionar s&amp;ufixo:</translation>
    </message>
    <message>
        <source>C&amp;reate Folder</source>
        <translation>&amp;Criar pasta</translation>
    </message>
    <message>
        <source>Output Mode:</source>
        <translation>Modo de saída:</translation>
    </message>
    <message>
        <source>Select output folder:</source>
        <translation>Selecione a pasta de saída:</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Não foi possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>A pasta %1 não existe.</translation>
    </message>
    <message>
        <source>The prefix %1; it must be a plain part of a file name.</source>
        <translation>O prefixo %1; ele deve ser uma parte simples de um nome de arquivo.</translation>
    </message>
    <message>
        <source>The suffix %1; it must be a plain part of a file name.</source>
        <translation>O sufixo %1; ele deve ser uma parte simples de um nome de arquivo.</translation>
    </message>
    <message>
        <source>Keep the original names</source>
        <translation>Manter os nomes originais</translation>
    </message>
    <message>
        <source>Numbered: photo-0001, photo-0002 ...</source>
        <translation>Numerados: photo-0001, photo-0002...</translation>
    </message>
    <message>
        <source>Random names</source>
        <translation>Nomes aleatórios</translation>
    </message>
    <message>
        <source>Output na&amp;mes:</source>
        <translation>&amp;Nomes dos arquivos:</translation>
    </message>
    <message>
        <source>Only cleaned copies get new names: the originals keep theirs.</source>
        <translation>Só as cópias limpas recebem novos nomes: os originais mantêm os seus.</translation>
    </message>
    <message>
        <source>Keep them as they are</source>
        <translation>Deixá-los como estão</translation>
    </message>
    <message>
        <source>Clean them too</source>
        <translation>Limpá-los também</translation>
    </message>
    <message>
        <source>Leave them out</source>
        <translation>Omiti-los</translation>
    </message>
    <message>
        <source>Files beside a photo with its name (.xmp, .aae, .thm, .srt, .c2pa) carry its data too.</source>
        <translation>Arquivos ao lado de uma foto com o mesmo nome (.xmp, .aae, .thm, .srt, .c2pa) também carregam seus dados.</translation>
    </message>
    <message>
        <source>Side &amp;files:</source>
        <translation>Arquivos vincu&amp;lados:</translation>
    </message>
</context>
<context>
    <name>ProblemFiles</name>
    <message>
        <source>the folder %1 does not exist and cannot be created</source>
        <translation>a pasta %1 não existe e não pode ser criada</translation>
    </message>
    <message>
        <source>%1 is taken in %2</source>
        <translation>%1 já está em uso em %2</translation>
    </message>
    <message>
        <source>The failed file could not be moved away (%1)</source>
        <translation>Não foi possível mover o arquivo que falhou (%1)</translation>
    </message>
    <message>
        <source>1 problem file was moved to recycle bin.</source>
        <translation>1 arquivo com problema foi movido para a lixeira.</translation>
    </message>
    <message>
        <source>%1 problem files were moved to recycle bin.</source>
        <translation>%1 arquivos com problema foram movidos para a lixeira.</translation>
    </message>
    <message>
        <source>1 problem file was moved to the folder %1.</source>
        <translation>1 arquivo com problema foi movido para a pasta %1.</translation>
    </message>
    <message>
        <source>1 problem file was moved to the trash.</source>
        <translation>1 arquivo com problema foi movido para a lixeira.</translation>
    </message>
    <message>
        <source>%1 problem files were moved to the folder %2.</source>
        <translation>%1 arquivos com problema foram movidos para a pasta %2.</translation>
    </message>
    <message>
        <source>%1 problem files were moved to the trash.</source>
        <translation>%1 arquivos com problema foram movidos para a lixeira.</translation>
    </message>
</context>
<context>
    <name>ProblemReport</name>
    <message>
        <source>Files that could not be cleaned:</source>
        <translation>Arquivos que não puderam ser limpos:</translation>
    </message>
    <message>
        <source>Files that were left out:</source>
        <translation>Arquivos deixados de fora:</translation>
    </message>
    <message>
        <source>The log of the run:
</source>
        <translation>O log da execução:
</translation>
    </message>
    <message>
        <source>(There is no log: the last run reported no problems.)
</source>
        <translation>(Não há log: a última execução não relatou problemas.)
</translation>
    </message>
</context>
<context>
    <name>RawFiles</name>
    <message>
        <source>1 file is a camera RAW file</source>
        <translation>1 arquivo é um arquivo RAW de câmera</translation>
    </message>
    <message>
        <source>%1 files are camera RAW files</source>
        <translation>%1 arquivos são arquivos RAW de câmera</translation>
    </message>
    <message>
        <source>: removing all metadata or Exif (with the maker notes) can leave RAW files other than DNG unreadable by raw converters, as ExifTool&apos;s documentation warns. Clean copies and keep the originals.</source>
        <translation>: remover todos os metadados ou o Exif (com as notas do fabricante) pode deixar arquivos RAW que não sejam DNG ilegíveis para os reveladores RAW, como alerta a documentação do ExifTool. Limpe cópias e mantenha os originais.</translation>
    </message>
</context>
<context>
    <name>ReadyPage</name>
    <message>
        <source>Ready to start</source>
        <translation>Pronto para começar</translation>
    </message>
    <message>
        <source>The program has now collected enough information to begin processing the images.</source>
        <translation>O programa já reuniu informações suficientes para começar a processar as imagens.</translation>
    </message>
    <message>
        <source>Press &apos;start&apos; to begin!</source>
        <translation>Clique em “Iniciar” para começar!</translation>
    </message>
    <message>
        <source>Skip this &amp;page in the future.</source>
        <translation>&amp;Pular esta página no futuro.</translation>
    </message>
</context>
<context>
    <name>ReadySummary</name>
    <message>
        <source>all metadata ExifTool supports</source>
        <translation>todos os metadados suportados pelo ExifTool</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>PS Tag &amp; Thumb</source>
        <translation>Tag PS e miniatura</translation>
    </message>
    <message>
        <source>APP14</source>
        <translation>APP14</translation>
    </message>
    <message>
        <source>Exif GPS</source>
        <translation>Exif GPS</translation>
    </message>
    <message>
        <source>IPTC</source>
        <translation>IPTC</translation>
    </message>
    <message>
        <source>GeoTIFF</source>
        <translation>GeoTIFF</translation>
    </message>
    <message>
        <source>All Other</source>
        <translation>Todos os outros</translation>
    </message>
    <message>
        <source>Exif Thumb</source>
        <translation>Miniatura Exif</translation>
    </message>
    <message>
        <source>XMP</source>
        <translation>XMP</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>Perfil ICC</translation>
    </message>
    <message>
        <source>1 image will be cleaned.</source>
        <translation>1 imagem será limpa.</translation>
    </message>
    <message>
        <source>%1 images will be cleaned.</source>
        <translation>%1 imagens serão limpas.</translation>
    </message>
    <message>
        <source>The originals will be replaced by their cleaned versions; the metadata removed from them cannot be brought back.</source>
        <translation>Os originais serão substituídos pelas versões limpas; os metadados removidos deles não poderão ser recuperados.</translation>
    </message>
    <message>
        <source>The cleaned copies go to the folder %1; the originals stay as they are.</source>
        <translation>As cópias limpas vão para a pasta %1; os originais ficam como estão.</translation>
    </message>
    <message>
        <source>The cleaned copies are saved beside the originals with the prefix &quot;%1&quot;; the originals stay as they are.</source>
        <translation>As cópias limpas são salvas ao lado dos originais com o prefixo “%1”; os originais ficam como estão.</translation>
    </message>
    <message>
        <source>The cleaned copies are saved beside the originals with the suffix &quot;%1&quot;; the originals stay as they are.</source>
        <translation>As cópias limpas são salvas ao lado dos originais com o sufixo “%1”; os originais ficam como estão.</translation>
    </message>
    <message>
        <source>The cleaned files get the file date you set.</source>
        <translation>Os arquivos limpos recebem a data de arquivo que você definiu.</translation>
    </message>
    <message>
        <source>The cleaned files get random file dates.</source>
        <translation>Os arquivos limpos recebem datas de arquivo aleatórias.</translation>
    </message>
    <message>
        <source>Originals that cannot be cleaned are moved to the recycle bin.</source>
        <translation>Os originais que não puderem ser limpos serão movidos para a lixeira.</translation>
    </message>
    <message>
        <source>Originals that cannot be cleaned are moved to %1.</source>
        <translation>Os originais que não puderem ser limpos serão movidos para %1.</translation>
    </message>
    <message>
        <source>Tiff IFD0</source>
        <translation>Tiff IFD0</translation>
    </message>
    <message>
        <source>Originals that cannot be cleaned are moved to the trash.</source>
        <translation>Os originais que não puderem ser limpos serão movidos para a lixeira.</translation>
    </message>
    <message>
        <source>To be removed: %1.</source>
        <translation>A remover: %1.</translation>
    </message>
    <message>
        <source>The cleaned files get the file date %1.</source>
        <translation>Os arquivos limpos recebem a data de arquivo %1.</translation>
    </message>
    <message>
        <source>The copies are numbered in the order of the list: photo-0001, photo-0002 ...</source>
        <translation>As cópias são numeradas na ordem da lista: photo-0001, photo-0002...</translation>
    </message>
    <message>
        <source>Each copy gets a random name.</source>
        <translation>Cada cópia recebe um nome aleatório.</translation>
    </message>
    <message>
        <source>The images&apos; XMP, THM and SRT side files are cleaned with them; AAE and C2PA are not rewritten.</source>
        <translation>Os arquivos vinculados XMP, THM e SRT das imagens são limpos junto com elas; AAE e C2PA não são reescritos.</translation>
    </message>
    <message>
        <source>No side file is written beside the copies.</source>
        <translation>Nenhum arquivo vinculado é gravado ao lado das cópias.</translation>
    </message>
</context>
<context>
    <name>ResetDate</name>
    <message>
        <source>The date and time the cleaned files get (1980 to 2100):</source>
        <translation>A data e a hora que os arquivos limpos receberão (de 1980 a 2100):</translation>
    </message>
    <message>
        <source>Set Date and Time</source>
        <translation>Definir data e hora</translation>
    </message>
</context>
<context>
    <name>ResultList</name>
    <message>
        <source>This run: %1</source>
        <translation>Esta execução: %1</translation>
    </message>
    <message>
        <source>The check found nothing identifying.</source>
        <translation>A verificação não encontrou nada que identifique.</translation>
    </message>
    <message>
        <source>%1 → %2 tags</source>
        <translation>%1 → %2 tags</translation>
    </message>
    <message>
        <source>tags before: %1</source>
        <translation>tags antes: %1</translation>
    </message>
    <message>
        <source>tags left: %1</source>
        <translation>tags restantes: %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 cannot be read</source>
        <translation>não é possível ler %1</translation>
    </message>
    <message>
        <source>the settings in %1 cannot be written</source>
        <translation>não é possível gravar as configurações em %1</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 é somente leitura</translation>
    </message>
    <message>
        <source>no private folder could be made in the user&apos;s cache folder</source>
        <translation>não foi possível criar uma pasta privada na pasta de cache do usuário</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 não é um arquivo comum</translation>
    </message>
    <message>
        <source>the settings store is not a regular file</source>
        <translation>o armazenamento das configurações não é um arquivo comum</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KB, far more than Pelaro&apos;s settings take; it was not read, and the default settings are used.</source>
        <translation>%1 tem mais de %2 KB, muito mais do que as configurações do Pelaro ocupam; ele não foi lido e as configurações padrão são usadas.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KB, far more than Pelaro&apos;s settings take; it is left as it is.</source>
        <translation>%1 tem mais de %2 KB, muito mais do que as configurações do Pelaro ocupam; ele é mantido como está.</translation>
    </message>
</context>
<context>
    <name>StagingFolders</name>
    <message>
        <source>no private folder could be made</source>
        <translation>não foi possível criar nenhuma pasta privada</translation>
    </message>
    <message>
        <source>%1 cannot be made: %2</source>
        <translation>não é possível criar %1: %2</translation>
    </message>
    <message>
        <source>the lock cannot be taken</source>
        <translation>não é possível obter o bloqueio</translation>
    </message>
    <message>
        <source>the output folder was moved or replaced during the run</source>
        <translation>a pasta de saída foi movida ou substituída durante a execução</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>a pasta é somente leitura</translation>
    </message>
</context>
<context>
    <name>TextViewer</name>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Localizar:</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Próximo</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Salvar como…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Arquivos de texto (*.txt);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>The text could not be saved to %1: %2</source>
        <translation>Não foi possível salvar o texto em %1: %2</translation>
    </message>
    <message>
        <source>no match</source>
        <translation>nenhuma ocorrência</translation>
    </message>
    <message>
        <source>(binary data, %1 bytes)</source>
        <translation>(dados binários, %1 bytes)</translation>
    </message>
</context>
<context>
    <name>Tooltips</name>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>Exif is the standard metadata tag used by digital cameras to store information about the image, location, camera settings etc. It can be found in JPG, TIFF, PNG, MIFF and HDP images, as well as many TIFF-based RAW images.</source>
        <translation>Exif é o formato de metadados padrão usado por câmeras digitais para guardar informações sobre a imagem, o local, as configurações da câmera etc. Ele é encontrado em imagens JPG, TIFF, PNG, MIFF e HDP, além de muitas imagens RAW baseadas em TIFF.</translation>
    </message>
    <message>
        <source>Exif GPS</source>
        <translation>Exif GPS</translation>
    </message>
    <message>
        <source>GeoLocation data is used to store information about the location where the photo was taken. The GPS tags are part of the EXIF standard, and are stored in a separate section within the EXIF information.</source>
        <translation>Os dados de geolocalização guardam informações sobre o local onde a foto foi tirada. As tags GPS fazem parte do padrão EXIF e ficam em uma seção própria dentro das informações EXIF.</translation>
    </message>
    <message>
        <source>Exif thumbnail image</source>
        <translation>Miniatura Exif</translation>
    </message>
    <message>
        <source>A thumbnail is a small representation of the image that can be used to quickly display a preview of the image.</source>
        <translation>Uma miniatura é uma versão reduzida da imagem, usada para mostrar rapidamente uma prévia dela.</translation>
    </message>
    <message>
        <source>ICC Color Profile</source>
        <translation>Perfil de cores ICC</translation>
    </message>
    <message>
        <source>ICC profile information is used in many different file types including JPEG, TIFF, PDF, Photoshop, PNG, MIFF, PICT and some RAW formats. Removing this tag may change the color appearance of the image.</source>
        <translation>Informações de perfil ICC são usadas em muitos tipos de arquivo, incluindo JPEG, TIFF, PDF, Photoshop, PNG, MIFF, PICT e alguns formatos RAW. Remover esta tag pode alterar a aparência das cores da imagem.</translation>
    </message>
    <message>
        <source>XMP</source>
        <translation>XMP</translation>
    </message>
    <message>
        <source>XMP is a metadata format which is being pushed by Adobe. Information in this format can be embedded in many different image file types including JPG, JP2, TIFF, GIF, EPS, PDF, PSD, DNG, PNG, DJVU and MIFF, as well as videos and audio formats.</source>
        <translation>XMP é um formato de metadados promovido pela Adobe. Informações nesse formato podem ser incorporadas em muitos tipos de arquivo de imagem, incluindo JPG, JP2, TIFF, GIF, EPS, PDF, PSD, DNG, PNG, DJVU e MIFF, além de formatos de vídeo e áudio.</translation>
    </message>
    <message>
        <source>IPTC</source>
        <translation>IPTC</translation>
    </message>
    <message>
        <source>This is an older meta information format that is slowly being phased out in favor of XMP. IPTC information may be embedded in JPG, TIFF, PNG, MIFF, PS, PDF, PSD and DNG images.</source>
        <translation>É um formato de metadados mais antigo que está sendo aos poucos substituído pelo XMP. Informações IPTC podem estar incorporadas em imagens JPG, TIFF, PNG, MIFF, PS, PDF, PSD e DNG.</translation>
    </message>
    <message>
        <source>All other supported</source>
        <translation>Todos os outros suportados</translation>
    </message>
    <message>
        <source>This includes the Jpeg Comment, AFCP, CanonVRD, FotoStation, PhotoMechanic, MIE, Ducky and MakerNotes.</source>
        <translation>Inclui o comentário JPEG, AFCP, CanonVRD, FotoStation, PhotoMechanic, MIE, Ducky e MakerNotes.</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefixo</translation>
    </message>
    <message>
        <source>The prefix text is added IN FRONT of the current filename, in order to create a new image file.</source>
        <translation>O texto do prefixo é adicionado ANTES do nome de arquivo atual, para criar um novo arquivo de imagem.</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Sufixo</translation>
    </message>
    <message>
        <source>The suffix text is added AFTER of the current filename, in order to create a new image file.</source>
        <translation>O texto do sufixo é adicionado DEPOIS do nome de arquivo atual, para criar um novo arquivo de imagem.</translation>
    </message>
    <message>
        <source>Photoshop Tag &amp; Thumbnail</source>
        <translation>Tag e miniatura do Photoshop</translation>
    </message>
    <message>
        <source>Photoshop tags are found in PSD files, as well as inside embedded Photoshop information in many other file types (JPEG, TIFF, PDF, PNG to name a few). Removing this tag will also remove the IPTC tag.</source>
        <translation>Tags do Photoshop são encontradas em arquivos PSD e também em informações do Photoshop incorporadas em muitos outros tipos de arquivo (JPEG, TIFF, PDF e PNG, entre outros). Remover esta tag também remove a tag IPTC.</translation>
    </message>
    <message>
        <source>Remove all supported tags</source>
        <translation>Remover todas as tags suportadas</translation>
    </message>
    <message>
        <source>Use this option to make sure that you remove as much metadata information as possible! There is one exception: The Adobe APP14 is not removed because doing so may change the image apperance.</source>
        <translation>Use esta opção para remover o máximo possível de metadados! Há uma exceção: o Adobe APP14 não é removido, porque isso pode alterar a aparência da imagem.</translation>
    </message>
    <message>
        <source>Obfuscate file dates</source>
        <translation>Ofuscar datas dos arquivos</translation>
    </message>
    <message>
        <source>The date of the image file can potentially reveal information about when the image was taken and/or modified. This option will set the file&apos;s Created, Modified and Accessed dates to a new date (defaults: 1980-2010 for random dates and 1980-01-01 00:00:00 for the specific date). Please note that dates may change when the file is later altered, move, copied etc.</source>
        <translation>A data do arquivo de imagem pode revelar quando a imagem foi tirada ou modificada. Esta opção define as datas de criação, modificação e acesso do arquivo como uma nova data (padrão: 1980-2010 para datas aleatórias e 1980-01-01 00:00:00 para a data fixa). Observe que as datas podem mudar quando o arquivo for alterado, movido, copiado etc. depois.</translation>
    </message>
    <message>
        <source>Move erroneous files</source>
        <translation>Mover arquivos com erro</translation>
    </message>
    <message>
        <source>If there was an error and the file could not be processed (as indicated by the logs), this allows you to move the original file to a folder or delete it. Note that if you choose to move the file to a folder, and another file with the same name already exists, the file will not be moved. Note: This does not apply to warnings, only errors. Files with warnings will still be processed, but may be visible in the logs.</source>
        <translation>Se houve um erro e o arquivo não pôde ser processado (como indicado nos logs), esta opção permite mover o arquivo original para uma pasta ou excluí-lo. Observe que, se você escolher mover o arquivo para uma pasta onde já existe um arquivo com o mesmo nome, ele não será movido. Nota: isso vale apenas para erros, não para avisos. Arquivos com avisos ainda são processados, mas podem aparecer nos logs.</translation>
    </message>
    <message>
        <source>GeoTIFF</source>
        <translation>GeoTIFF</translation>
    </message>
    <message>
        <source>GeoLocation data is used to store information about the location where the photo was taken. GeoTIFF is used by TIFF files or image formats based on the TIFF file format.</source>
        <translation>Os dados de geolocalização guardam informações sobre o local onde a foto foi tirada. O GeoTIFF é usado por arquivos TIFF e por formatos de imagem baseados em TIFF.</translation>
    </message>
    <message>
        <source>Adobe APP14</source>
        <translation>Adobe APP14</translation>
    </message>
    <message>
        <source>This tag is present in JPEG files and contains encoding information. If removed, the image apperance may be altered. Because of this it is not recommended to remove. It contains no personal information, but does indicate that an Adobe product has been used.</source>
        <translation>Esta tag está presente em arquivos JPEG e contém informações de codificação. Se for removida, a aparência da imagem pode mudar; por isso não é recomendado removê-la. Ela não contém informações pessoais, mas indica que um produto da Adobe foi usado.</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Adicionar imagens</translation>
    </message>
    <message>
        <source>Add Images from Folder</source>
        <translation>Adicionar imagens de uma pasta</translation>
    </message>
    <message>
        <source>Same as above, but you choose a folder and the program will add all images found in this folder and its sub-folders.</source>
        <translation>Como acima, mas você escolhe uma pasta e o programa adiciona todas as imagens encontradas nela e nas subpastas.</translation>
    </message>
    <message>
        <source>Keep image orientation</source>
        <translation>Manter a orientação da imagem</translation>
    </message>
    <message>
        <source>A photo taken with the camera turned is stored on its side, with a tag (Orientation) that tells viewers to turn it upright. Removing all metadata removes that tag too, and the photo then appears on its side. When this is ticked, the Orientation tag is written back into the cleaned file, and nothing else is kept.</source>
        <translation>Uma foto tirada com a câmera girada é salva deitada, com uma tag (Orientation) que diz aos visualizadores para endireitá-la. Remover todos os metadados remove também essa tag, e a foto aparece deitada. Com esta opção marcada, a tag Orientation é gravada de volta no arquivo limpo, e nada mais é mantido.</translation>
    </message>
    <message>
        <source>Clear the file list</source>
        <translation>Limpar a lista de arquivos</translation>
    </message>
    <message>
        <source>Remove selected files</source>
        <translation>Remover os arquivos selecionados</translation>
    </message>
    <message>
        <source>Browse for a folder to put the cleaned images in...</source>
        <translation>Procurar uma pasta onde colocar as imagens limpas…</translation>
    </message>
    <message>
        <source>Remove Tiff IFD0 data</source>
        <translation>Remover os dados Tiff IFD0</translation>
    </message>
    <message>
        <source>Tiff images can contain information in the first data chunk (IFD0), separate from other tags. This applies to TIFF files as well as image types based on the TIFF file format: ARQ, ARW, CR2, DNG, ERF, EXIF, FFF, HDP, WDP, JXR, IIQ, MEF, MOS, NEF, NRW, ORF, ORI, PEF, RW2, RWL, SR2 &amp; SRW.</source>
        <translation>Imagens Tiff podem conter informações no primeiro bloco de dados (IFD0), separadas das outras tags. Isso vale para arquivos TIFF e para os tipos de imagem baseados no formato TIFF: ARQ, ARW, CR2, DNG, ERF, EXIF, FFF, HDP, WDP, JXR, IIQ, MEF, MOS, NEF, NRW, ORF, ORI, PEF, RW2, RWL, SR2 &amp; SRW.</translation>
    </message>
    <message>
        <source>Click here to add images, or drag and drop them onto the file list to the right.<byte value="xd"/>
<byte value="xd"/>
This program is primarily designed to work on JPEG images, but also works with other file formats, including: ARQ, ARW, CR2, CR3, CRW, CIFF, CS1, DCP, DNG, EPS, EPSF, FFF, FLIF, IND, INSP, ERF, HDP, HEIC, HEIF, WDP, JP2, JPX, JPEG, JXL, MEF, MIE, MOS, MPO, MRW, NEF, NRW, ORF, ORI, PEF, PS, PSB, RAF, RAW, RW2, RWL, SR2, SRW, THM, TIFF, VRD, X3F, WebP, AVIF, GIF &amp; APNG.<byte value="xd"/>
<byte value="xd"/>
Videos (MP4, MOV, M4V, 3GP &amp; 3G2) are cleaned of their metadata (GPS, dates, device, XMP), not re-encoded: the picture and sound stay exactly as they are.</source>
        <translation>Clique aqui para adicionar imagens ou arraste-as e solte-as na lista de arquivos à direita.<byte value="xd"/>
<byte value="xd"/>
Este programa foi feito principalmente para imagens JPEG, mas também funciona com outros formatos de arquivo, entre eles: ARQ, ARW, CR2, CR3, CRW, CIFF, CS1, DCP, DNG, EPS, EPSF, FFF, FLIF, IND, INSP, ERF, HDP, HEIC, HEIF, WDP, JP2, JPX, JPEG, JXL, MEF, MIE, MOS, MPO, MRW, NEF, NRW, ORF, ORI, PEF, PS, PSB, RAF, RAW, RW2, RWL, SR2, SRW, THM, TIFF, VRD, X3F, WebP, AVIF, GIF &amp; APNG.<byte value="xd"/>
<byte value="xd"/>
Os vídeos (MP4, MOV, M4V, 3GP &amp; 3G2) têm os metadados (GPS, datas, dispositivo, XMP) removidos sem serem recodificados: a imagem e o som ficam exatamente como estão.</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>the recycle bin refused it</source>
        <translation>a lixeira recusou o arquivo</translation>
    </message>
    <message>
        <source>no home folder to keep a trash in</source>
        <translation>não há pasta pessoal onde manter uma lixeira</translation>
    </message>
    <message>
        <source>the trash folder %1 cannot be used</source>
        <translation>não é possível usar a pasta de lixeira %1</translation>
    </message>
    <message>
        <source>no free name in the trash %1</source>
        <translation>não há nome livre na lixeira %1</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>Welcome to Pelaro!</source>
        <translation>Boas-vindas ao Pelaro!</translation>
    </message>
    <message>
        <source>This program deletes metadata tags and thumbnails from inside image files. This helps to protect your online privacy, as well as saving disk space. Click &apos;next&apos; to begin.</source>
        <translation>Este programa exclui tags de metadados e miniaturas de dentro de arquivos de imagem. Isso ajuda a proteger sua privacidade on-line e ainda economiza espaço em disco. Clique em “Avançar” para começar.</translation>
    </message>
    <message>
        <source>Homepage:</source>
        <translation>Site:</translation>
    </message>
</context>
<context>
    <name>WhatIsLeft</name>
    <message>
        <source>%1 tags in %2</source>
        <translation>%1 tags em %2</translation>
    </message>
    <message>
        <source>kept by your choice</source>
        <translation>mantido por sua escolha</translation>
    </message>
    <message>
        <source>could not be removed (%1)</source>
        <translation>não pôde ser removido (%1)</translation>
    </message>
    <message>
        <source>an attribute the file system keeps beside the file, not image metadata</source>
        <translation>um atributo que o sistema de arquivos guarda ao lado do arquivo, não metadados da imagem</translation>
    </message>
    <message>
        <source>part of the RAW format</source>
        <translation>parte do formato RAW</translation>
    </message>
    <message>
        <source>part of the TIFF structure</source>
        <translation>parte da estrutura TIFF</translation>
    </message>
    <message>
        <source>ExifTool left it in the file although its category was ticked</source>
        <translation>O ExifTool o deixou no arquivo, embora a categoria dele estivesse marcada</translation>
    </message>
    <message>
        <source>1 file still holds identifying metadata.</source>
        <translation>1 arquivo ainda contém metadados identificadores.</translation>
    </message>
    <message>
        <source>%1 files still hold identifying metadata.</source>
        <translation>%1 arquivos ainda contêm metadados identificadores.</translation>
    </message>
    <message>
        <source>All cleaned files are free of identifying metadata.</source>
        <translation>Nenhum arquivo limpo contém metadados identificadores.</translation>
    </message>
    <message>
        <source>No file that could be checked holds identifying metadata.</source>
        <translation>Nenhum dos arquivos que puderam ser verificados contém metadados identificadores.</translation>
    </message>
    <message>
        <source>1 file could not be checked.</source>
        <translation>1 arquivo não pôde ser verificado.</translation>
    </message>
    <message>
        <source>%1 files could not be checked.</source>
        <translation>%1 arquivos não puderam ser verificados.</translation>
    </message>
    <message>
        <source>could not be checked: %1</source>
        <translation>não pôde ser verificado: %1</translation>
    </message>
    <message>
        <source>1 file holds nothing identifying.</source>
        <translation>1 arquivo não contém nada que identifique.</translation>
    </message>
    <message>
        <source>%1 files hold nothing identifying.</source>
        <translation>%1 arquivos não contêm nada que identifique.</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>comentário</translation>
    </message>
    <message>
        <source>content credentials</source>
        <translation>credenciais de conteúdo</translation>
    </message>
    <message>
        <source>date</source>
        <translation>data</translation>
    </message>
    <message>
        <source>device</source>
        <translation>dispositivo</translation>
    </message>
    <message>
        <source>download origin</source>
        <translation>origem do download</translation>
    </message>
    <message>
        <source>edit history</source>
        <translation>histórico de edição</translation>
    </message>
    <message>
        <source>embedded image</source>
        <translation>imagem incorporada</translation>
    </message>
    <message>
        <source>generator text</source>
        <translation>texto do programa gerador</translation>
    </message>
    <message>
        <source>identifier</source>
        <translation>identificador</translation>
    </message>
    <message>
        <source>location</source>
        <translation>local</translation>
    </message>
    <message>
        <source>person</source>
        <translation>pessoa</translation>
    </message>
    <message>
        <source>trailing data</source>
        <translation>dados no final do arquivo</translation>
    </message>
    <message>
        <source>ExifTool cannot remove it from this kind of file</source>
        <translation>O ExifTool não consegue removê-lo deste tipo de arquivo</translation>
    </message>
    <message>
        <source>ExifTool %1 or newer removes it</source>
        <translation>O ExifTool %1 ou mais recente o remove</translation>
    </message>
    <message>
        <source>ExifTool %1 or newer removes it; this is %2</source>
        <translation>O ExifTool %1 ou mais recente o remove; a versão em uso é a %2</translation>
    </message>
    <message>
        <source>1 file keeps data you chose to keep.</source>
        <translation>1 arquivo mantém dados que você escolheu manter.</translation>
    </message>
    <message>
        <source>%1 files keep data you chose to keep.</source>
        <translation>%1 arquivos mantêm dados que você escolheu manter.</translation>
    </message>
    <message>
        <source>1 file holds data that could not be removed.</source>
        <translation>1 arquivo contém dados que não puderam ser removidos.</translation>
    </message>
    <message>
        <source>%1 files hold data that could not be removed.</source>
        <translation>%1 arquivos contêm dados que não puderam ser removidos.</translation>
    </message>
    <message>
        <source>The check was stopped before 1 file was read.</source>
        <translation>A verificação foi interrompida antes de 1 arquivo ser lido.</translation>
    </message>
    <message>
        <source>The check was stopped before %1 files were read.</source>
        <translation>A verificação foi interrompida antes de %1 arquivos serem lidos.</translation>
    </message>
    <message>
        <source>part of the video&apos;s structure</source>
        <translation>parte da estrutura do vídeo</translation>
    </message>
    <message>
        <source>cleaning removes it</source>
        <translation>a limpeza o remove</translation>
    </message>
    <message>
        <source>part of the Photoshop file&apos;s structure</source>
        <translation>parte da estrutura do arquivo do Photoshop</translation>
    </message>
    <message>
        <source>ExifTool cannot remove a segment inside the image data</source>
        <translation>O ExifTool não consegue remover um segmento dentro dos dados da imagem</translation>
    </message>
    <message>
        <source>metadata inside the image data</source>
        <translation>metadados dentro dos dados da imagem</translation>
    </message>
    <message>
        <source>the file name holds a date</source>
        <translation>o nome do arquivo contém uma data</translation>
    </message>
</context>
<context>
    <name>WhatIsLeftCheck</name>
    <message>
        <source>ExifTool gave no information about this file</source>
        <translation>O ExifTool não deu nenhuma informação sobre este arquivo</translation>
    </message>
    <message>
        <source>ExifTool&apos;s answer could not be read (%1)</source>
        <translation>Não foi possível ler a resposta do ExifTool (%1)</translation>
    </message>
    <message>
        <source>ExifTool ended abnormally while reading this file</source>
        <translation>O ExifTool terminou de forma anormal ao ler este arquivo</translation>
    </message>
    <message>
        <source>ExifTool made no progress on this file for too long and was stopped</source>
        <translation>O ExifTool ficou tempo demais sem progredir neste arquivo e foi interrompido</translation>
    </message>
    <message>
        <source>ExifTool could not be started (%1)</source>
        <translation>Não foi possível iniciar o ExifTool (%1)</translation>
    </message>
    <message>
        <source>The check was not sent to ExifTool (%1)</source>
        <translation>A verificação não foi enviada ao ExifTool (%1)</translation>
    </message>
    <message>
        <source>it is not a regular file (a FIFO, a device or a socket)</source>
        <translation>não é um arquivo comum (um FIFO, um dispositivo ou um soquete)</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>The settings could not be saved (%1). The settings saved before are kept.</source>
        <translation>Não foi possível salvar as configurações (%1). As configurações salvas antes são mantidas.</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Avançar &gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;Start &gt;</source>
        <translation>&amp;Iniciar &gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Choose Image Files</source>
        <translation>Escolher arquivos de imagem</translation>
    </message>
    <message>
        <source>Add the images you want to clean. When you are ready, click &apos;next&apos; to continue to the output page.</source>
        <translation>Adicione as imagens que você quer limpar. Quando estiver pronto, clique em “Avançar” para ir à página de saída.</translation>
    </message>
    <message>
        <source>Options (1/3)</source>
        <translation>Opções (1/3)</translation>
    </message>
    <message>
        <source>Decide where and how to save the cleaned files. Click &apos;next&apos; to continue to the second options page.</source>
        <translation>Decida onde e como salvar os arquivos limpos. Clique em “Avançar” para ir à segunda página de opções.</translation>
    </message>
    <message>
        <source>Options (2/3)</source>
        <translation>Opções (2/3)</translation>
    </message>
    <message>
        <source>Decide which metadata tags you want to remove.</source>
        <translation>Decida quais tags de metadados você quer remover.</translation>
    </message>
    <message>
        <source>Options (3/3)</source>
        <translation>Opções (3/3)</translation>
    </message>
    <message>
        <source>Set additional options and processing rules.</source>
        <translation>Defina opções adicionais e regras de processamento.</translation>
    </message>
    <message>
        <source>Ready to Start</source>
        <translation>Pronto para começar</translation>
    </message>
    <message>
        <source>The wizard has now collected enough information to begin processing the images!</source>
        <translation>O assistente já reuniu informações suficientes para começar a processar as imagens!</translation>
    </message>
    <message>
        <source>Cleaning Images</source>
        <translation>Limpando as imagens</translation>
    </message>
    <message>
        <source>Please wait while the images are being processed...</source>
        <translation>Aguarde enquanto as imagens são processadas…</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>The wizard has finished cleaning the images! Press the exit button to quit, or the back button to process more files.</source>
        <translation>O assistente terminou de limpar as imagens! Clique em “Sair” para fechar o programa, ou em “Voltar” para processar mais arquivos.</translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <translation>Erro %1: %2</translation>
    </message>
    <message>
        <source>No images are listed.</source>
        <translation>Nenhuma imagem na lista.</translation>
    </message>
    <message>
        <source>The output folder, prefix or suffix is empty.</source>
        <translation>A pasta de saída, o prefixo ou o sufixo está vazio.</translation>
    </message>
    <message>
        <source>No kind of metadata is chosen for removal.</source>
        <translation>Nenhum tipo de metadados foi escolhido para remoção.</translation>
    </message>
    <message>
        <source>Problem Log</source>
        <translation>Log de problemas</translation>
    </message>
    <message>
        <source>What Is Left</source>
        <translation>O que restou</translation>
    </message>
    <message>
        <source>Do you want to close Pelaro?</source>
        <translation>Deseja fechar o Pelaro?</translation>
    </message>
    <message>
        <source>The desktop has no program to open this folder:

%1

Copy its path to the clipboard?</source>
        <translation>A área de trabalho não tem nenhum programa para abrir esta pasta:

%1

Copiar o caminho dela para a área de transferência?</translation>
    </message>
</context>
<context>
    <name>frmReport</name>
    <message>
        <source>Metadata Viewer - %1</source>
        <translation>Visualizador de metadados - %1</translation>
    </message>
</context>
<context>
    <name>pelaro-cli</name>
    <message>
        <source>The output exists already and was kept (--yes replaces it)</source>
        <translation>A saída já existe e foi mantida (--yes a substitui)</translation>
    </message>
    <message>
        <source>Listed more than once, cleaned once</source>
        <translation>Listado mais de uma vez, limpo uma vez</translation>
    </message>
    <message>
        <source>Not started: the run was interrupted</source>
        <translation>Não iniciado: a execução foi interrompida</translation>
    </message>
    <message>
        <source>Interrupted before anything was cleaned.</source>
        <translation>Interrompido antes de limpar qualquer coisa.</translation>
    </message>
    <message>
        <source>Stopping: no new file is started; the files in hand are being finished.</source>
        <translation>Parando: nenhum arquivo novo é iniciado; os arquivos em andamento estão sendo concluídos.</translation>
    </message>
    <message>
        <source>The output exists already and would be kept (--yes replaces it)</source>
        <translation>A saída já existe e seria mantida (--yes a substitui)</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (exists; kept without --yes)</source>
        <translation>%1 -&gt; %2 (existe; mantido sem --yes)</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (replaces the existing file)</source>
        <translation>%1 -&gt; %2 (substitui o arquivo existente)</translation>
    </message>
    <message>
        <source>Dry run, nothing was written. Files to clean: %1.</source>
        <translation>Simulação, nada foi gravado. Arquivos a limpar: %1.</translation>
    </message>
    <message>
        <source>%1 still holds identifying metadata: %2</source>
        <translation>%1 ainda contém metadados identificadores: %2</translation>
    </message>
    <message>
        <source>not cleaned: %1: %2</source>
        <translation>não limpo: %1: %2</translation>
    </message>
    <message>
        <source>kept: %1 exists already (--yes replaces it)</source>
        <translation>mantido: %1 já existe (--yes o substitui)</translation>
    </message>
    <message>
        <source>Files cleaned: %1</source>
        <translation>Arquivos limpos: %1</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>com falha: %1</translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <translation>ignorados: %1</translation>
    </message>
    <message>
        <source>existing outputs kept: %1</source>
        <translation>saídas existentes mantidas: %1</translation>
    </message>
    <message>
        <source>not started: %1</source>
        <translation>não iniciados: %1</translation>
    </message>
    <message>
        <source> (%1 s).</source>
        <translation> (%1 s).</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Cancelados: %1</translation>
    </message>
    <message>
        <source>Problem log: %1</source>
        <translation>Log de problemas: %1</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Show Pelaro&apos;s version and the ExifTool it runs, and exit.</source>
        <translation>Mostra a versão do Pelaro e o ExifTool que ele usa, e sai.</translation>
    </message>
    <message>
        <source>Clean the originals in place.</source>
        <translation>Limpa os originais no próprio lugar.</translation>
    </message>
    <message>
        <source>Write the cleaned copies into DIR (made when missing).</source>
        <translation>Grava as cópias limpas em DIR (criada se não existir).</translation>
    </message>
    <message>
        <source>Write each cleaned copy beside its original, named TEXT and the original&apos;s name.</source>
        <translation>Grava cada cópia limpa ao lado do original, com o nome TEXT seguido do nome do original.</translation>
    </message>
    <message>
        <source>Write each cleaned copy beside its original, named the original&apos;s name with TEXT before the extension. The default, with &quot;_cleaned&quot;. At most one of --overwrite, --folder, --prefix and --suffix.</source>
        <translation>Grava cada cópia limpa ao lado do original, com o nome do original e TEXT antes da extensão. É o padrão, com “_cleaned”. No máximo uma entre --overwrite, --folder, --prefix e --suffix.</translation>
    </message>
    <message>
        <source>The kinds of metadata to remove, comma-separated: all (the default: everything the window&apos;s &quot;All supported&quot; removes), or any of %1, which work as the window&apos;s boxes. For check: what was removed on purpose; the rest counts as kept by choice.</source>
        <translation>Os tipos de metadados a remover, separados por vírgulas: all (o padrão: tudo o que “Todos os suportados” remove na janela) ou qualquer um entre %1, que funcionam como as caixas da janela. Para check: o que foi removido de propósito; o resto conta como mantido por escolha.</translation>
    </message>
    <message>
        <source>Do not clean a file about which ExifTool has a minor warning.</source>
        <translation>Não limpa um arquivo sobre o qual o ExifTool dá um aviso menor.</translation>
    </message>
    <message>
        <source>Give each cleaned file a random date (random), or the date WHEN, &quot;YYYY-MM-DD HH:MM:SS&quot; (years 1980 to 2100).</source>
        <translation>Dá a cada arquivo limpo uma data aleatória (random) ou a data WHEN, &quot;YYYY-MM-DD HH:MM:SS&quot; (anos de 1980 a 2100).</translation>
    </message>
    <message>
        <source>Move the originals ExifTool could not read to the trash (trash) or into DIR (write ./trash for a folder of that name).</source>
        <translation>Move os originais que o ExifTool não conseguiu ler para a lixeira (trash) ou para DIR (escreva ./trash para uma pasta com esse nome).</translation>
    </message>
    <message>
        <source>Write a photo&apos;s orientation back after removing Exif, so it stays upright (the default).</source>
        <translation>Grava de volta a orientação de uma foto depois de remover o Exif, para que ela continue em pé (o padrão).</translation>
    </message>
    <message>
        <source>Remove the orientation with the rest of Exif.</source>
        <translation>Remove a orientação junto com o resto do Exif.</translation>
    </message>
    <message>
        <source>Start from the window&apos;s stored settings instead of its first-run options (settings.ini beside pelaro-cli when a PORTABLE file is there, otherwise the user&apos;s settings). Options given as well override them.</source>
        <translation>Parte das configurações salvas da janela em vez das opções da primeira execução (settings.ini ao lado do pelaro-cli quando há um arquivo PORTABLE ali; senão, as configurações do usuário). Opções informadas também têm prioridade sobre elas.</translation>
    </message>
    <message>
        <source>Run N ExifTool processes side by side (default: one per processor core).</source>
        <translation>Executa N processos do ExifTool em paralelo (padrão: um por núcleo de processador).</translation>
    </message>
    <message>
        <source>Also take the paths listed in FILE, one a line (- reads standard input).</source>
        <translation>Também usa os caminhos listados em FILE, um por linha (- lê a entrada padrão).</translation>
    </message>
    <message>
        <source>The --files-from list separates its paths with NUL characters.</source>
        <translation>A lista de --files-from separa seus caminhos com caracteres NUL.</translation>
    </message>
    <message>
        <source>Print each input and the output it would get; write nothing.</source>
        <translation>Mostra cada entrada e a saída que ela receberia; não grava nada.</translation>
    </message>
    <message>
        <source>Replace cleaned copies that exist already. Without it they are kept and reported as declined; pelaro-cli never asks.</source>
        <translation>Substitui as cópias limpas que já existem. Sem esta opção, elas são mantidas e relatadas como declined; o pelaro-cli nunca pergunta.</translation>
    </message>
    <message>
        <source>Print JSON Lines on standard output: one object per file, then a summary object (show: ExifTool&apos;s JSON).</source>
        <translation>Imprime JSON Lines na saída padrão: um objeto por arquivo e depois um objeto de resumo (show: o JSON do ExifTool).</translation>
    </message>
    <message>
        <source>No progress bar and no summary (check: no report; the exit code tells).</source>
        <translation>Sem barra de progresso e sem resumo (check: sem relatório; o código de saída informa).</translation>
    </message>
    <message>
        <source>Files and folders.</source>
        <translation>Arquivos e pastas.</translation>
    </message>
    <message>
        <source>--remove needs at least one kind of metadata</source>
        <translation>--remove precisa de pelo menos um tipo de metadados</translation>
    </message>
    <message>
        <source>--remove: &quot;all&quot; cannot be combined with other kinds; list them one by one</source>
        <translation>--remove: “all” não pode ser combinado com outros tipos; liste-os um a um</translation>
    </message>
    <message>
        <source>--remove: &quot;%1&quot; is no kind of metadata; use all or any of %2</source>
        <translation>--remove: “%1” não é um tipo de metadados; use all ou qualquer um entre %2</translation>
    </message>
    <message>
        <source>--reset-dates: &quot;%1&quot; is neither random nor a date in the form &quot;YYYY-MM-DD HH:MM:SS&quot;</source>
        <translation>--reset-dates: “%1” não é random nem uma data no formato &quot;YYYY-MM-DD HH:MM:SS&quot;</translation>
    </message>
    <message>
        <source>--reset-dates: &quot;%1&quot; is not a date of the calendar</source>
        <translation>--reset-dates: “%1” não é uma data do calendário</translation>
    </message>
    <message>
        <source>--reset-dates: the year must be from %1 to %2</source>
        <translation>--reset-dates: o ano deve estar entre %1 e %2</translation>
    </message>
    <message>
        <source>no kind of metadata is chosen for removal</source>
        <translation>nenhum tipo de metadados foi escolhido para remoção</translation>
    </message>
    <message>
        <source>the output folder is empty</source>
        <translation>a pasta de saída está vazia</translation>
    </message>
    <message>
        <source>the prefix is empty</source>
        <translation>o prefixo está vazio</translation>
    </message>
    <message>
        <source>the suffix is empty</source>
        <translation>o sufixo está vazio</translation>
    </message>
    <message>
        <source>choose one of --overwrite, --folder, --prefix and --suffix, not %1</source>
        <translation>escolha uma entre --overwrite, --folder, --prefix e --suffix, não %1</translation>
    </message>
    <message>
        <source>--folder needs a folder</source>
        <translation>--folder precisa de uma pasta</translation>
    </message>
    <message>
        <source>--folder: %1 is not a folder</source>
        <translation>--folder: %1 não é uma pasta</translation>
    </message>
    <message>
        <source>--on-fail needs trash or a folder</source>
        <translation>--on-fail precisa de trash ou de uma pasta</translation>
    </message>
    <message>
        <source>--keep-orientation and --no-keep-orientation contradict each other</source>
        <translation>--keep-orientation e --no-keep-orientation se contradizem</translation>
    </message>
    <message>
        <source>%1 does not apply to %2</source>
        <translation>%1 não se aplica a %2</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 foi informado mais de uma vez</translation>
    </message>
    <message>
        <source>an empty path was given</source>
        <translation>foi informado um caminho vazio</translation>
    </message>
    <message>
        <source>show takes exactly one file</source>
        <translation>show aceita exatamente um arquivo</translation>
    </message>
    <message>
        <source>--files-from needs a file, or - for standard input</source>
        <translation>--files-from precisa de um arquivo, ou - para a entrada padrão</translation>
    </message>
    <message>
        <source>--null applies only with --files-from</source>
        <translation>--null só se aplica com --files-from</translation>
    </message>
    <message>
        <source>no files or folders given</source>
        <translation>nenhum arquivo ou pasta informado</translation>
    </message>
    <message>
        <source>--jobs takes a number from 1 to %1, not &quot;%2&quot;</source>
        <translation>--jobs aceita um número de 1 a %1, não “%2”</translation>
    </message>
    <message>
        <source>
Output:
  clean prints the path of each cleaned copy on standard output, one a line; with
  --dry-run, &quot;INPUT -&gt; OUTPUT&quot; for each file instead. Problems, the progress bar (on
  a terminal) and the summary go to standard error. With --json, standard output holds
  one object per file (&quot;type&quot;: &quot;file&quot;, input, output, status: cleaned, failed,
  skipped, declined, duplicate or cancelled, error, findings) and a last object with
  &quot;type&quot;: &quot;summary&quot;.

Exit codes:
  0    every file was cleaned (an existing output kept without --yes counts as done);
       check: nothing identifying was found
  1    some files failed or were skipped; show: the file could not be read; check:
       identifying metadata was found, or a file could not be checked
  2    usage error, ExifTool missing or too old, or a run that could not start
  130  interrupted (Ctrl-C, SIGINT or SIGTERM): no new file was started and the files
       in hand were finished

Environment:
  PELARO_EXIFTOOL  the ExifTool program to run; otherwise exiftool beside pelaro-cli,
                   then on the PATH
</source>
        <translation>
Saída:
  clean imprime o caminho de cada cópia limpa na saída padrão, um por linha; com
  --dry-run, imprime “INPUT -&gt; OUTPUT” para cada arquivo. Problemas, a barra de
  progresso (em um terminal) e o resumo vão para a saída de erro padrão. Com
  --json, a saída padrão contém um objeto por arquivo (&quot;type&quot;: &quot;file&quot;, input,
  output, status: cleaned, failed, skipped, declined, duplicate ou cancelled,
  error, findings) e um último objeto com &quot;type&quot;: &quot;summary&quot;.

Códigos de saída:
  0    todos os arquivos foram limpos (uma saída existente mantida sem --yes conta
       como feita); check: nada identificador foi encontrado
  1    alguns arquivos falharam ou foram ignorados; show: o arquivo não pôde ser
       lido; check: foram encontrados metadados identificadores, ou um arquivo não
       pôde ser verificado
  2    erro de uso, ExifTool ausente ou antigo demais, ou uma execução que não pôde
       começar
  130  interrompido (Ctrl-C, SIGINT ou SIGTERM): nenhum arquivo novo foi iniciado
       e os arquivos em andamento foram concluídos

Ambiente:
  PELARO_EXIFTOOL  o programa ExifTool a executar; senão, exiftool ao lado do
                   pelaro-cli, depois no PATH
</translation>
    </message>
    <message>
        <source>PELARO_EXIFTOOL names %1, which is no program that can be run</source>
        <translation>PELARO_EXIFTOOL indica %1, que não é um programa executável</translation>
    </message>
    <message>
        <source>ExifTool at %1 could not be run: %2</source>
        <translation>Não foi possível executar o ExifTool em %1: %2</translation>
    </message>
    <message>
        <source>--files-from: %1 cannot be read (%2)</source>
        <translation>--files-from: não é possível ler %1 (%2)</translation>
    </message>
    <message>
        <source>Not a supported image type, not cleaned</source>
        <translation>Tipo de imagem não suportado, não limpo</translation>
    </message>
    <message>
        <source>Try &quot;pelaro-cli --help&quot; for more information.</source>
        <translation>Tente “pelaro-cli --help” para mais informações.</translation>
    </message>
    <message>
        <source>%1 is a folder; show takes one file</source>
        <translation>%1 é uma pasta; show aceita um único arquivo</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>Pelaro %1 (pelaro-cli)</source>
        <translation>Pelaro %1 (pelaro-cli)</translation>
    </message>
    <message>
        <source>ExifTool: none (%1)</source>
        <translation>ExifTool: nenhum (%1)</translation>
    </message>
    <message>
        <source>ExifTool: %1</source>
        <translation>ExifTool: %1</translation>
    </message>
    <message>
        <source>ExifTool %1 at %2</source>
        <translation>ExifTool %1 em %2</translation>
    </message>
    <message>
        <source> (too old: Pelaro runs ExifTool %1 or newer)</source>
        <translation> (antigo demais: o Pelaro usa o ExifTool %1 ou mais recente)</translation>
    </message>
    <message>
        <source>note: %1 (%2 takes them)</source>
        <translation>observação: %1 (%2 os inclui)</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Aviso: %1</translation>
    </message>
    <message>
        <source>%1 is a link: the file it leads to was cleaned</source>
        <translation>%1 é um link: o arquivo ao qual ele leva foi limpo</translation>
    </message>
    <message>
        <source>watch: write the cleaned copies into DIR, as --folder does; files in DIR are never taken as input.</source>
        <translation>watch: grava as cópias limpas em DIR, como --folder; os arquivos em DIR nunca são usados como entrada.</translation>
    </message>
    <message>
        <source>A folder also gives the links to images in it (left out otherwise: a link in a folder may lead anywhere).</source>
        <translation>Uma pasta também fornece os links para imagens dentro dela (caso contrário, ficam de fora: um link em uma pasta pode levar a qualquer lugar).</translation>
    </message>
    <message>
        <source>A folder also gives the files whose names are what --prefix or --suffix makes of another image there (left out otherwise: they are earlier cleaned copies).</source>
        <translation>Uma pasta também fornece os arquivos cujos nomes são o que --prefix ou --suffix faria de outra imagem da pasta (caso contrário, ficam de fora: são cópias limpas anteriores).</translation>
    </message>
    <message>
        <source>Removes metadata from images with ExifTool, with the rules and options of the Pelaro window.

Commands:
  clean PATH...   Clean the files, and the images in the folders: a folder adds what the
                  window&apos;s &quot;Add folder&quot; adds (its supported images, sub-folders too,
                  hidden files left out). A file named here that is not a supported image
                  type is reported as skipped.
  watch DIR       Clean each supported image that appears in DIR or its sub-folders
                  once it has stopped changing, until stopped (Ctrl-C, SIGTERM).
                  Images there already are cleaned too, unless their cleaned copy
                  exists and is not older (with --overwrite: unless a watch cleaned
                  them and they have not changed since).
  show FILE       Print FILE&apos;s metadata as the window&apos;s viewer shows it.
  check PATH...   Report the identifying metadata the files (and the images in the
                  folders) still hold.

Put -- before paths that begin with &quot;-&quot;.</source>
        <translation>Remove metadados de imagens com o ExifTool, com as regras e opções da janela do Pelaro.

Comandos:
  clean PATH...   Limpa os arquivos e as imagens das pastas: uma pasta adiciona o que
                  “Adicionar pasta” adiciona na janela (as imagens suportadas, inclusive
                  das subpastas, sem os arquivos ocultos). Um arquivo indicado aqui que
                  não seja de um tipo de imagem suportado é informado como ignorado
                  (skipped).
  watch DIR       Limpa cada imagem suportada que aparecer em DIR ou nas subpastas dela
                  assim que parar de mudar, até ser interrompido (Ctrl-C, SIGTERM). As
                  imagens que já estão lá também são limpas, a menos que a cópia limpa
                  delas exista e não seja mais antiga (com --overwrite: a menos que um
                  watch as tenha limpado e elas não tenham mudado desde então).
  show FILE       Imprime os metadados de FILE como o visualizador da janela os mostra.
  check PATH...   Informa os metadados identificadores que os arquivos (e as imagens
                  das pastas) ainda contêm.

Coloque -- antes de caminhos que começam com &quot;-&quot;.</translation>
    </message>
    <message>
        <source>clean, watch, show or check.</source>
        <translation>clean, watch, show ou check.</translation>
    </message>
    <message>
        <source>--reset-dates: %1 does not exist here: the clocks skip that hour for daylight saving time</source>
        <translation>--reset-dates: %1 não existe aqui: os relógios pulam essa hora por causa do horário de verão</translation>
    </message>
    <message>
        <source>no command given; use clean, watch, show or check</source>
        <translation>nenhum comando informado; use clean, watch, show ou check</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no command; use clean, watch, show or check</source>
        <translation>“%1” não é um comando; use clean, watch, show ou check</translation>
    </message>
    <message>
        <source>watch takes exactly one folder that exists</source>
        <translation>watch aceita exatamente uma pasta existente</translation>
    </message>
    <message>
        <source>watch: %1 would receive its own outputs; choose another folder</source>
        <translation>watch: %1 receberia as próprias saídas; escolha outra pasta</translation>
    </message>
    <message>
        <source>Watching %1; Ctrl-C stops.</source>
        <translation>Monitorando %1; Ctrl-C interrompe.</translation>
    </message>
    <message>
        <source>watch: %1 cannot be written (%2)</source>
        <translation>watch: não é possível gravar %1 (%2)</translation>
    </message>
    <message>
        <source>With --json, give each file&apos;s number of tags before and after cleaning (tagsBefore, tagsAfter); it costs a read of every original.</source>
        <translation>Com --json, informa para cada arquivo o número de tags antes e depois da limpeza (tagsBefore, tagsAfter); exige uma leitura de cada original.</translation>
    </message>
    <message>
        <source>--counts applies only with --json</source>
        <translation>--counts só se aplica com --json</translation>
    </message>
    <message>
        <source>Name the cleaned copies: keep the original&apos;s name (keep, the default), number them in the order of the files (counter: photo-0001.jpg ...), or give each a random name (random). The extension stays, --prefix and --suffix still apply, and a new name never replaces an existing file. Not with --overwrite.</source>
        <translation>Dá nome às cópias limpas: manter o nome do original (keep, o padrão), numerá-las na ordem dos arquivos (counter: photo-0001.jpg...) ou dar a cada uma um nome aleatório (random). A extensão continua, --prefix e --suffix ainda valem, e um novo nome nunca substitui um arquivo existente. Não com --overwrite.</translation>
    </message>
    <message>
        <source>--rename: &quot;%1&quot; is none of keep, counter and random</source>
        <translation>--rename: &quot;%1&quot; não é keep, counter nem random</translation>
    </message>
    <message>
        <source>--rename names the cleaned copies; it does not apply with --overwrite</source>
        <translation>--rename dá nome às cópias limpas; não vale com --overwrite</translation>
    </message>
    <message>
        <source>What becomes of the side files beside each image (same name, ending in .xmp, .aae, .thm, .srt or .c2pa, or the whole name and .xmp): keep them as they are and report what they hold (keep, the default), clean the XMP, THM and SRT ones beside the cleaned image under its output name and leave out AAE and C2PA (clean), or write none beside the copies (leave-out; with --overwrite the same as keep).</source>
        <translation>O que acontece com os arquivos vinculados ao lado de cada imagem (mesmo nome terminado em .xmp, .aae, .thm, .srt ou .c2pa, ou o nome completo e .xmp): deixá-los como estão e informar o que contêm (keep, o padrão), limpar os XMP, THM e SRT ao lado da imagem limpa com o nome de saída dela e omitir AAE e C2PA (clean), ou não gravar nenhum ao lado das cópias (leave-out; com --overwrite, o mesmo que keep).</translation>
    </message>
    <message>
        <source>--side-files: &quot;%1&quot; is none of keep, clean and leave-out</source>
        <translation>--side-files: &quot;%1&quot; não é keep, clean nem leave-out</translation>
    </message>
</context>
<context>
    <name>SideFiles</name>
    <message>
        <source>1 position in a subtitle track</source>
        <translation>1 posição em uma faixa de legendas</translation>
    </message>
    <message>
        <source>%1 positions in a subtitle track</source>
        <translation>%1 posições em uma faixa de legendas</translation>
    </message>
    <message>
        <source>cleaning in place leaves it where it is</source>
        <translation>ao limpar os originais, ele fica onde está</translation>
    </message>
    <message>
        <source>never rewritten</source>
        <translation>nunca é reescrito</translation>
    </message>
    <message>
        <source>%1 holds: %2</source>
        <translation>%1 contém: %2</translation>
    </message>
    <message>
        <source>Side files kept as they were: %1</source>
        <translation>Arquivos vinculados deixados como estavam: %1</translation>
    </message>
    <message>
        <source>Side files cleaned: %1</source>
        <translation>Arquivos vinculados limpos: %1</translation>
    </message>
    <message>
        <source>Side files left out: %1</source>
        <translation>Arquivos vinculados omitidos: %1</translation>
    </message>
    <message>
        <source>Side files that could not be cleaned: %1</source>
        <translation>Arquivos vinculados que não puderam ser limpos: %1</translation>
    </message>
    <message>
        <source>a file of that name is there already and was kept</source>
        <translation>já existe um arquivo com esse nome e ele foi mantido</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>não foi possível lê-lo</translation>
    </message>
    <message>
        <source>its folder&apos;s name holds &quot;%&quot;, which ExifTool cannot be given</source>
        <translation>o nome da pasta contém &quot;%&quot;, que não pode ser passado ao ExifTool</translation>
    </message>
    <message>
        <source>ExifTool wrote no cleaned copy</source>
        <translation>O ExifTool não gravou nenhuma cópia limpa</translation>
    </message>
    <message>
        <source>it was replaced by something else during the run</source>
        <translation>foi substituído por outra coisa durante a execução</translation>
    </message>
</context>
</TS>
